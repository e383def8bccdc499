#pragma once
// The runner's world: its speed multiplier (growing over time), the distance travelled (10 metres a
// second at multiplier 1) and the layers that move with it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1GUIManager;
class MiniGame1MissionManager;
class MiniGame1MovingLayer;
class MiniGame1ScrollingLayer;
class MiniGame1TorpedoLayer;
class MiniGame1PowerupLayer;
class MiniGame1ParticleLayer;

class MiniGame1LevelGenerator : public engine::Component {
  public:
    static constexpr float METRES_PER_SECOND = 10.0f;
    static constexpr float CONTINUE_TIME = 0.5f;
    static inline MiniGame1LevelGenerator* instance = nullptr;

    MiniGame1GUIManager* guiManager = nullptr;
    MiniGame1MissionManager* missionManager = nullptr;
    std::vector<MiniGame1MovingLayer*> movingLayers;
    std::vector<MiniGame1ScrollingLayer*> scrollingLayers;
    MiniGame1TorpedoLayer* torpedoLayer = nullptr;
    MiniGame1PowerupLayer* powerupLayer = nullptr;
    MiniGame1ParticleLayer* particleLayer = nullptr;
    float speedIncreaseRate = 0.008f;
    float distance = 0.0f;
    float speedMultiplier = 1.0f;
    float lastSpeedMultiplier = 1.0f;
    bool paused = true;
    bool canModifySpeed = false;
    // Every random choice of the world comes from here: the same seed replays the same run.
    engine::Random random;

    void Awake() override { BindInstance(instance); }
    void Update() override;
    void LateUpdate() override;

    void StartToGenerate();
    void StopGeneration(float time);
    void ContinueGeneration();
    void SetPauseState(bool state);
    void Reset();
    void StartExtraSpeed(float newSpeed);
    void EndExtraSpeed();
    void AddExplosionParticle(engine::Vector2 contactPoint);
    int CurrentDistance() const { return static_cast<int>(distance); }
    // The speed ramp: the multiplier goes from its value now to newValue over time seconds; a later
    // ramp replaces one still running.
    void ChangeScrollingMultiplier(float newValue, float time);
    bool ramping() const { return ramp_.running; }

  private:
    MiniGame1Progress ramp_;
    float rampFrom_ = 1.0f;
    float rampTo_ = 1.0f;
    float rampRate_ = 1.0f;
};

}  // namespace game
