#pragma once
// Explosions: pooled bursts that drift with the world for two seconds; a new one is made only when
// every pooled one is busy, and it stays in the pool afterwards.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1ParticleLayer : public engine::Component {
  public:
    static constexpr const char* ELEMENT = "ExplosionParticle";
    static constexpr float LIFETIME = 2.0f;
    static constexpr float PARK_X = -12.0f;

    engine::Transform* container = nullptr;
    engine::Prefab explosionPrefab;
    float startingSpeed = 4.0f;
    std::vector<engine::Transform*> activeElements;
    std::vector<engine::Transform*> inactive;
    float speedMultiplier = 1.0f;
    bool paused = true;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void AddExplosion(engine::Vector2 position);
    void SetPauseState(bool state) { paused = state; }
    void Reset();

  private:
    void Finish(size_t index);
    std::vector<MiniGame1Progress> lifetimes_;  // one per active element, same order
};

}  // namespace game
