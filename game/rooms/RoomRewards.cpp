/*
 * Passes rewards, messages and saved switches between the care rooms and the shared wallet,
 * experience, energy and HUD objects. Where such an object is missing, the reward or message is
 * dropped without an error, except that energy falls back from the HUD to the energy handler.
 */
#include "game/rooms/RoomRewards.h"

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

// Both branches add the coins from the same start point; they differ in whether the counter on
// screen is updated too.
void RoomRewards::Coins(int coins, bool refreshCounter) {
    Wallet* wallet = Wallet::instance;
    if (!wallet) return;
    if (refreshCounter)
        wallet->IncreaseCoins(coins, wallet->coinStartPosition);
    else
        wallet->IncreaseCoinsDontUpdateUI(coins, wallet->coinStartPosition);
}

void RoomRewards::Experience(int points) {
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(points);
}

void RoomRewards::EnergyWithGauge(const std::string& energyName, float amount) {
    if (UIButtonHandler::instance)
        UIButtonHandler::instance->AddEnergy(energyName, amount);
    else
        Energy(energyName, amount);
}

void RoomRewards::Energy(const std::string& energyName, float amount) {
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(energyName, amount);
}

// Reads through a static call, so unlike adding energy it needs no handler instance.
float RoomRewards::Stored(const std::string& energyName) {
    return EnergyHandler::StoredEnergy(energyName);
}

// Between 5 and 7 becomes Range(5, 8), which can give 5, 6 or 7. The upper limit must stay below
// the largest int, or adding 1 overflows.
int RoomRewards::Between(engine::Random& random, int min, int max) {
    // The engine's whole numbers exclude the upper bound.
    return random.Range(min, max + 1);
}

bool RoomRewards::SoundOn() {
    return engine::Prefs::GetInt(Constants::SOUND) == 1;
}

bool RoomRewards::Asleep() {
    return engine::Prefs::GetInt(Constants::IS_SLEEPING) == 1;
}

void RoomRewards::Message(const std::string& message) {
    if (UIButtonHandler::instance) UIButtonHandler::instance->ShowItemPurchasePanel("", false, message);
}

}  // namespace game
