#pragma once
// A layer of pooled world elements that enter at startAt, travel left with the world and are recycled
// past resetAt; a new one is spawned every spawningRate seconds at multiplier 1.
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1MovingLayer : public engine::Component {
  public:
    engine::Transform* container = nullptr;
    float startingSpeed = 4.0f;
    float startAt = 13.0f;
    float spawningRate = 3.0f;
    float resetAt = -13.0f;
    float delayBeforeFirst = 1.0f;
    bool childCheck = true;
    bool generateInMiddle = false;
    std::vector<engine::Transform*> activeElements;
    std::vector<engine::Transform*> inactive;
    float speedMultiplier = 1.0f;
    bool paused = true;
    bool removeLast = false;
    // The generator's seeded random, so a run can be replayed; the engine's when unset.
    engine::Random* random = nullptr;

    void Start() override;
    virtual void StartGenerating();
    virtual void SpawnElement(bool inMiddle);
    virtual void SetPauseState(bool newState) { paused = newState; }
    virtual void Reset();
    void Update() override;
    void FixedUpdate() override;
    void RemoveElement(engine::Transform& item);

  protected:
    engine::Random& Dice();
    // Takes a pool element at random; none when the pool is empty.
    engine::Transform* TakeRandom();
    void Activate(engine::Transform& element);
    void Park(engine::Transform& element) const;
    void StopRoutines();

  private:
    void StartGenerator();
    MiniGame1Progress firstDelay_;
    MiniGame1Progress generator_;
};

}  // namespace game
