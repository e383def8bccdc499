#pragma once
// The scene "LevelsRoom": the map of experience levels over the all-purpose room, with the rewards
// panel of each level and the way back.

#include "engine/scene/Scene.h"

namespace game {

void BuildLevelsRoom(engine::Scene& scene);

}  // namespace game
