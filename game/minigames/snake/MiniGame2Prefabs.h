#pragma once
// The snake's world pieces: the whole snake, one body segment, the five kinds of food and the walls.

#include <vector>

#include "engine/scene/Engine.h"

namespace game {

engine::Prefab MiniGame2SnakePrefab();
engine::Prefab MiniGame2SegmentPrefab();
std::vector<engine::Prefab> MiniGame2FoodPrefabs();
// The hedges around the board, tagged as obstacles; the side hedges follow the screen's edges.
void AddMiniGame2Walls(engine::GameObject& board);

}  // namespace game
