#include "game/minigames/hub/MiniGamePayout.h"

#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"

namespace game {

namespace {
constexpr float PAYOUT_ENERGY = 30.0f;
constexpr int PAYOUT_XP = 5;
}  // namespace

void PayMiniGameReward(int coins) {
    // Coins first, then energy, then experience: a level-up reacts to a balance already paid.
    if (Wallet::instance) Wallet::instance->IncreaseCoins(coins);
    if (EnergyHandler::instance)
        EnergyHandler::instance->AddEnergy(Constants::LIVINGROOM_ENERGY, PAYOUT_ENERGY);
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(PAYOUT_XP);
}

}  // namespace game
