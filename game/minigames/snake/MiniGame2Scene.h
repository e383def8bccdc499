#pragma once
// Builds the snake mini-game "MiniGame2".

#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGame2Scene(engine::Scene& scene);

}  // namespace game
