#pragma once
// Builds the mini-game menu "MiniGames".

#include "engine/scene/Scene.h"

namespace game {

void BuildMiniGamesScene(engine::Scene& scene);

}  // namespace game
