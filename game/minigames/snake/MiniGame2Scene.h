#pragma once
// Builds the snake mini-game "MiniGame2".

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace game {

constexpr engine::Color MINI_GAME_2_BACKGROUND = engine::Color::Hex(0x7ED957);
void BuildMiniGame2Scene(engine::Scene& scene);

}  // namespace game
