#pragma once
// What the power-ups do: the speed boost (fast and unbreakable for a while), the shield (one hit), the
// sonic blast (a sweep that clears the way) and the revive's clearing sweep.
#include "engine/scene/Component.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1LevelGenerator;
class MiniGame1PlayerManager;
class MiniGame1SonicBlast;

class MiniGame1PowerupManager : public engine::Component {
  public:
    MiniGame1LevelGenerator* levelGenerator = nullptr;
    MiniGame1PlayerManager* playerManager = nullptr;
    MiniGame1SonicBlast* sonicBlast = nullptr;
    float extraSpeedFactor = 3.0f;
    float extraSpeedLength = 4.0f;
    bool powerupUsed = false;
    bool paused = false;

    void Start() override { Reset(); }
    void Update() override;
    void ExtraSpeed();
    void Shield();
    void SonicBlast();
    void Revive();
    bool CanUsePowerup() const;
    bool PowerupUsed() const { return powerupUsed; }
    void Reset();
    void SetPauseState(bool state) { paused = state; }
    // A run left or retried mid-boost: the boost ends without touching the new run's speed.
    void CancelBoost() { boost_.Stop(); }
    bool boosting() const { return boost_.running; }

  private:
    void Sweep();
    MiniGame1Progress boost_;
};

}  // namespace game
