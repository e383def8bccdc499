#pragma once
// Builds the picture-puzzle scene ("PuzzleGame").
#include "engine/scene/Scene.h"

namespace game {

void BuildPuzzleScene(engine::Scene& scene);

}  // namespace game
