#pragma once
// Builds the memory-squares scene ("MiniGame4", landscape).
#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGame4Scene(engine::Scene& scene);

}  // namespace game
