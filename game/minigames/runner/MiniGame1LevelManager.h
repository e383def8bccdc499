/*
 * Declares the run's controller, which keeps little state of its own: the coin count, the restart
 * flag and the revive timer. The rest is reached through the manager pointers, which are set from
 * outside and may be null.
 */
#pragma once
// Starts, pauses, resumes, ends and restarts a run, and passes pickups and hits on to the screens and
// the missions.
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1PlayerManager;
class MiniGame1GUIManager;
class MiniGame1LevelGenerator;
class MiniGame1MissionManager;
class MiniGame1PowerupManager;

class MiniGame1LevelManager : public engine::Component {
  public:
    // Seconds between the revive and the world moving again.
    static constexpr float CONTINUE_AFTER_REVIVE = 1.0f;
    // Seconds the world takes to slow to a halt in StopLevel.
    static constexpr float STOP_TIME = 2.0f;

    MiniGame1PlayerManager* playerManager = nullptr;
    MiniGame1GUIManager* guiManager = nullptr;
    MiniGame1LevelGenerator* levelGenerator = nullptr;
    MiniGame1MissionManager* missionManager = nullptr;
    MiniGame1PowerupManager* powerupManager = nullptr;
    // True from Restart until the click or touch that starts the next run.
    bool isGameRestarted = false;
    // Coins of the current run only; SaveStats adds them to the saved total.
    int collectedCoins = 0;

    void Start() override;
    void Update() override;
    void StartLevel();
    void PauseLevel();
    void ResumeLevel();
    void Restart();
    void LevelEnded();
    void SaveStats();
    void StopLevel();
    void ContinueGeneration();
    void ReviveUsed();
    void QuitToMain();
    void CoinCollected(engine::Vector2 contactPoint);
    void Collision(const std::string& collidedWith, engine::Vector2 contactPoint);
    void PowerupPickup(const std::string& name);
    int CollectedCoins() const { return collectedCoins; }

  private:
    void SetPaused(bool paused);
    MiniGame1Progress continueAfterRevive_;
};

}  // namespace game
