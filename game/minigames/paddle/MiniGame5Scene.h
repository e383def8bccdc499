#pragma once
// Builds the paddle-ball scene ("MiniGame5").
#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGame5Scene(engine::Scene& scene);

}  // namespace game
