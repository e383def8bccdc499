/*
 * Turns power-up calls into actions on the player, the world and the blast. Only the speed boost
 * is timed here: ExtraSpeed starts boost_, and Update ends the world's extra speed and the
 * submarine's protection when it finishes. The others are handed over in a single call.
 */
#include "game/minigames/runner/MiniGame1PowerupManager.h"

#include "engine/core/Time.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1SonicBlast.h"

namespace game {

void MiniGame1PowerupManager::Reset() {
    powerupUsed = false;
    paused = false;
    boost_.Stop();
}

void MiniGame1PowerupManager::Update() {
    // The default 4 seconds give a rate of 0.25 a second. Pausing holds the count, and the lines
    // below run once per boost.
    if (!boost_.Pass(time().deltaTime, 1.0f / extraSpeedLength, paused)) return;
    if (levelGenerator) levelGenerator->EndExtraSpeed();
    if (playerManager) playerManager->DisableExtraSpeed();
}

void MiniGame1PowerupManager::ExtraSpeed() {
    powerupUsed = true;
    if (levelGenerator) levelGenerator->StartExtraSpeed(extraSpeedFactor);
    if (playerManager) playerManager->ActivateExtraSpeed();
    boost_.Start();
}

void MiniGame1PowerupManager::Shield() {
    powerupUsed = true;
    if (playerManager) playerManager->RaiseShield();
}

void MiniGame1PowerupManager::Sweep() {
    if (sonicBlast) sonicBlast->Activate();
}

void MiniGame1PowerupManager::SonicBlast() {
    powerupUsed = true;
    Sweep();
}

void MiniGame1PowerupManager::Revive() {
    powerupUsed = true;
    Sweep();
}

bool MiniGame1PowerupManager::CanUsePowerup() const {
    return playerManager && playerManager->CanUsePowerup();
}

}  // namespace game
