#pragma once
// Registers every scene of the game and the build list on a fresh engine.

#include "engine/scene/Engine.h"

namespace game {

void RegisterGame(engine::Engine& engine);

}  // namespace game
