/*
 * Pays a finished mini-game's coins, plus fixed amounts of energy and experience, skipping
 * whichever of the three receivers has no instance.
 */
#include "game/minigames/hub/MiniGamePayout.h"

#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"

namespace game {

void PayMiniGameReward(int coins) {
    if (Wallet::instance) Wallet::instance->IncreaseCoins(coins);
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(Constants::LIVINGROOM_ENERGY, 30);
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(5);
}

}  // namespace game
