#pragma once
// Builds the mini-game menu "MiniGames".

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace game {

constexpr engine::Color MINIGAMES_BACKGROUND = engine::Color::Hex(0xB28DFF);
void BuildMiniGamesScene(engine::Scene& scene);

}  // namespace game
