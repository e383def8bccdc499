#pragma once
// The shower head: dragged over the pet it rinses the foam under it; let go, it pays when the last
// foam is gone after soaping, and closes the shower once the bathroom energy is full.

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "game/rooms/FingerDrag.h"

namespace game {

class ShowerTouchFollower : public engine::Component {
  public:
    static ShowerTouchFollower* instance;

    // The head hangs above the pet (its water falls on it): never lower than this world height.
    static constexpr float LOWEST_Y = 3.6f;
    static constexpr float RINSE_REACH = 0.5f;  // a patch this close in x to the head is rinsed
    static constexpr float RETURN_SPEED = 50.0f;
    static constexpr int COINS = 5;
    static constexpr float PAYING_ENERGY = 95.0f;  // coins and experience only below it
    static constexpr int XP_MIN = 2, XP_MAX = 3;
    static constexpr int ENERGY_MIN = 40, ENERGY_MAX = 49;
    static constexpr float FULL_ENERGY = 100.0f;
    static constexpr float CLOSE_DELAY = 0.5f;
    static constexpr int BLEND_LAYER = 1;
    static constexpr float BLEND_STEP = 0.1f;

    engine::Vector3 originalPosition;
    engine::ParticleSystem* ShowerWater = nullptr;
    float myX = 0.0f;
    bool isSoapClear = true;
    bool rewardEnergy = false;
    engine::Coroutine layerWeight;
    bool isCoroutineRunning = false;
    engine::BoxCollider* box = nullptr;
    engine::AudioSource* audioSource = nullptr;
    float lowestY = LOWEST_Y;

    void Awake() override;
    void Start() override;
    void Update() override;
    void CloseShowerDelay();

    void TouchBegan(engine::Vector2 screen);
    void Dragged(engine::Vector2 screen);
    void TouchEnded();

  private:
    void FadeLayer(bool in);
    engine::Task LayerFade(bool in);
    FingerDrag drag_;
    engine::Coroutine returning_;
};

}  // namespace game
