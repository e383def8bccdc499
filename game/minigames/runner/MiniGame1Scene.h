#pragma once
// Builds the submarine runner's scene: the sea, its layers, the submarine and the screens.
#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGame1Scene(engine::Scene& scene);

}  // namespace game
