#pragma once
// The one-time first start: the sleeping baby rocks in its cradle until the player wakes it (a tapping
// hand shows where), sits up, stretches and yawns, then the game gives the starting coins and opens the
// living room.

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace game {

class FirstStartScene : public engine::Component {
  public:
    static constexpr int STARTING_COINS = 100;

    engine::Image* fadeStart = nullptr;        // full-screen black
    engine::Animator* babyAnimator = nullptr;  // the sleeping baby
    engine::AudioSource* cradleMoving = nullptr;
    engine::AudioSource* cradleShake = nullptr;
    engine::ParticleSystem* sleepSymbols = nullptr;  // the Zs above the sleeping baby
    engine::GameObject* tapHint = nullptr;           // the tapping hand, shown while the baby may be woken
    bool canTouch = false;

    void Start() override;
    void Update() override;

  private:
    engine::Task Intro();
    engine::Task Cradle();
    bool Woken() const { return babyAnimator && babyAnimator->speed > 0; }
};

// Builds the scene "FirstStartScene" (the night nursery's colour behind the backdrop).
constexpr engine::Color FIRST_START_BACKGROUND = engine::Color::Hex(0x1E2347);
void BuildFirstStartScene(engine::Scene& scene);

}  // namespace game
