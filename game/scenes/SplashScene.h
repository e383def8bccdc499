#pragma once
// Builds the start-up scene "Splash".

#include "engine/scene/Scene.h"

namespace game {

void BuildSplashScene(engine::Scene& scene);

}  // namespace game
