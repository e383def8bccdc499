#pragma once
// What every finished mini-game pays into the pet's life: its coins, living-room energy and experience.

namespace game {

void PayMiniGameReward(int coins);

}  // namespace game
