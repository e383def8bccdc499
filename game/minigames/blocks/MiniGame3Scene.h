#pragma once
// Builds the falling-blocks scene ("MiniGame3").
#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGame3Scene(engine::Scene& scene);

}  // namespace game
