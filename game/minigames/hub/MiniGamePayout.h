#pragma once
// The end-of-game payout every mini-game makes: its coins, 30 living-room energy and 5 experience points.
namespace game {
void PayMiniGameReward(int coins);
}  // namespace game
