/*
 * Leads a run through its stages by calling the other managers in a set order; a manager that is
 * not set is skipped. Restart clears the world and leaves isGameRestarted on, and Update then
 * waits for a click or touch to start the next run. A revive works in two steps as well: the
 * player comes back at once, and the world moves again when the continueAfterRevive_ timer ends.
 * Pickups and hits arrive through CoinCollected, Collision and PowerupPickup.
 */
#include "game/minigames/runner/MiniGame1LevelManager.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1PowerupManager.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1SonicBlast.h"

namespace game {

void MiniGame1LevelManager::Start() {
    collectedCoins = 0;
    // The saved data has to be loaded first, because the mission manager copies its slots from
    // MiniGame1SaveManager.
    MiniGame1SaveManager::LoadData();
    MiniGame1SaveManager::LoadMissionData();
    if (missionManager) missionManager->LoadData();
}

void MiniGame1LevelManager::Update() {
    // The rate is one over the waiting time, and the last argument is a fixed false, so pausing
    // the level does not hold this timer.
    if (continueAfterRevive_.Pass(time().deltaTime, 1.0f / CONTINUE_AFTER_REVIVE, false))
        ContinueGeneration();
    if (!isGameRestarted) return;
    if (input().GetMouseButtonDown(0) || input().anyTouchBegan()) {
        ContinueGeneration();
        StartLevel();
        isGameRestarted = false;
    }
}

void MiniGame1LevelManager::StartLevel() {
    collectedCoins = 0;
    if (playerManager) playerManager->EnableSubmarine();
    if (levelGenerator) levelGenerator->StartToGenerate();
    if (missionManager) missionManager->LoadData();
}

void MiniGame1LevelManager::SetPaused(bool paused) {
    if (playerManager) playerManager->SetPauseState(paused);
    if (levelGenerator) levelGenerator->SetPauseState(paused);
    if (powerupManager) {
        powerupManager->SetPauseState(paused);
        if (powerupManager->sonicBlast) powerupManager->sonicBlast->SetPauseState(paused);
    }
}

void MiniGame1LevelManager::PauseLevel() {
    SetPaused(true);
}

void MiniGame1LevelManager::ResumeLevel() {
    SetPaused(false);
}

void MiniGame1LevelManager::Restart() {
    // Without this, a revive just before the restart could set the world moving before the player
    // touches the screen.
    continueAfterRevive_.Stop();
    if (powerupManager) {
        powerupManager->CancelBoost();
        if (powerupManager->sonicBlast) powerupManager->sonicBlast->Reset();
    }
    if (playerManager) playerManager->Reset();
    if (levelGenerator) {
        // Reset comes first: it puts the multiplier back to 1, which StopGeneration then stores as
        // the speed that ContinueGeneration returns to after the touch.
        levelGenerator->Reset();
        levelGenerator->StopGeneration(0.0f);
    }
    if (missionManager) missionManager->SaveData();
    isGameRestarted = true;
}

void MiniGame1LevelManager::LevelEnded() {
    SaveStats();
    if (missionManager) {
        // Saving first puts the live progress where LoadData reads it. Loading then fills the
        // slots of completed missions with new ones; the other way round, older values would
        // replace the progress of this run.
        missionManager->SaveData();
        missionManager->LoadData();
    }
}

// Call once per run: the coins are added to the saved total and collectedCoins is not cleared
// here. The best distance only goes up, so a run of 250 leaves a best of 300 as it is.
void MiniGame1LevelManager::SaveStats() {
    const int distance = levelGenerator ? levelGenerator->CurrentDistance() : 0;
    MiniGame1SaveManager::bestDistance = std::max(MiniGame1SaveManager::bestDistance, distance);
    MiniGame1SaveManager::coinAmmount += collectedCoins;
    MiniGame1SaveManager::SaveData();
}

void MiniGame1LevelManager::StopLevel() {
    if (levelGenerator) levelGenerator->StopGeneration(STOP_TIME);
}

void MiniGame1LevelManager::ContinueGeneration() {
    if (levelGenerator) levelGenerator->ContinueGeneration();
}

void MiniGame1LevelManager::ReviveUsed() {
    if (playerManager) playerManager->Revive();
    continueAfterRevive_.Start();
}

void MiniGame1LevelManager::QuitToMain() {
    continueAfterRevive_.Stop();
    if (powerupManager) powerupManager->CancelBoost();
    if (playerManager) playerManager->Reset();
    if (levelGenerator) levelGenerator->Reset();
    if (missionManager) missionManager->SaveData();
}

void MiniGame1LevelManager::CoinCollected(engine::Vector2 /*contactPoint*/) {
    ++collectedCoins;
    if (guiManager) guiManager->UpdateCoins(collectedCoins);
    // Missions get the run's total so far, not the single coin.
    if (missionManager) missionManager->CoinEvent(collectedCoins);
}

void MiniGame1LevelManager::Collision(const std::string& collidedWith, engine::Vector2 contactPoint) {
    if (levelGenerator) levelGenerator->AddExplosionParticle(contactPoint);
    if (missionManager) missionManager->CollisionEvent(collidedWith);
}

void MiniGame1LevelManager::PowerupPickup(const std::string& name) {
    // Pickups share the collision report, so a collision mission is matched against the powerup's
    // name just as against an obstacle's.
    if (missionManager) missionManager->CollisionEvent(name);
    if (guiManager) guiManager->ShowPowerup(name);
}

}  // namespace game
