/*
 * Declares the submarine component, whose behaviour rests on four separate enums: playerStatus is
 * the motion, playerState decides whether Update steers at all, playerVulnerability what an
 * obstacle does, and powerupUsage whether a power-up may be used. The public methods change
 * several of them together, so setting one directly can leave colliders, visuals or timers out of
 * step.
 */
#pragma once
// The submarine: it stays at its x and rises while a finger is held, sinks when it is let go, braking
// near the surface and the sea floor; obstacles wreck it unless a shield or the speed boost protects it.
#include <array>

#include "engine/animation/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/minigames/runner/MiniGame1PlayerTypes.h"
#include "game/minigames/runner/MiniGame1Progress.h"
#include "game/minigames/runner/MiniGame1SubmarineAnimator.h"

namespace game {

class MiniGame1LevelManager;

class MiniGame1PlayerManager : public engine::Component {
  public:
    static inline MiniGame1PlayerManager* instance = nullptr;
    // Delays are in seconds; Timers passes 1 / delay as the rate, so none of them should be
    // negative.
    static constexpr float SHIELD_GRACE = 0.3f;
    static constexpr float WRECK_BELOW = 0.8f;
    static constexpr float SMOKE_AFTER_CRASH = 2.0f;
    static constexpr float COLLIDER_DELAY = 2.0f;
    // Used for both revive stages, so a full revive takes about one second.
    static constexpr float REVIVE_STEP = 0.5f;

    MiniGame1SubmarineAnimator* sub1 = nullptr;  // the animation of skin 0 and of skin 1
    MiniGame1SubmarineAnimator* sub2 = nullptr;
    MiniGame1LevelManager* levelManager = nullptr;
    std::array<engine::SpritePtr, 4> subTextures;  // 2 x skin: wrecked, 2 x skin + 1: intact
    engine::SpriteRenderer* subRenderer = nullptr;
    // Points to sub1 or sub2; Start and ChangeSkin choose it from currentSkinID.
    MiniGame1SubmarineAnimator* animator = nullptr;
    engine::GameObject* extraSpeedFront = nullptr;
    engine::GameObject* extraSpeedTail = nullptr;
    engine::GameObject* shield = nullptr;
    // Depth counts downwards while y counts upwards, so minDepth is the upper limit and must be
    // greater than maxDepth.
    float minDepth = 3.6f;
    float maxDepth = -3.6f;
    float maxRotation = 12.0f;
    float maxVerticalSpeed = 6.0f;
    // The height of the braking zone at either limit. It is a divisor in Brake and must not be
    // zero.
    float depthEdge = 1.2f;
    engine::ParticleSystem* smoke = nullptr;
    engine::ParticleSystem* reviveParticle = nullptr;
    engine::PolygonCollider2D* normalCollider = nullptr;
    engine::CircleCollider2D* shieldCollider = nullptr;
    PlayerStatus playerStatus = PlayerStatus::Idle;
    PlayerState playerState = PlayerState::Disabled;
    PlayerVulnerability playerVulnerability = PlayerVulnerability::Disabled;
    PowerupUsage powerupUsage = PowerupUsage::Disabled;
    int currentSkinID = 0;
    float speed = 0.0f;
    float newSpeed = 0.0f;
    // Computed in Start from maxVerticalSpeed and maxRotation; changing either afterwards does not
    // update it.
    float rotationDiv = 0.5f;
    engine::Vector3 newRotation;
    // Height above the lower limit; distanceToMin is the room left below the upper one.
    float distanceToMax = 0.0f;
    float distanceToMin = 0.0f;
    engine::Vector2 startingPos;

    void Awake() override { BindInstance(instance); }
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void EnableSubmarine();
    void Reset();
    void Revive();
    void SetPauseState(bool pauseState) {
        // Unpausing sets Enabled whatever the state was before, so it also hands over control if
        // called outside a run.
        playerState = pauseState ? PlayerState::Disabled : PlayerState::Enabled;
    }
    void SetCharacterAnimationRunning(bool isTrue);
    void ChangeSkin(int id);
    void ChangeCollider();
    void RaiseShield();
    void CollapseShield();
    void ActivateExtraSpeed();
    void DisableExtraSpeed();
    // False during the speed boost as well, because ActivateExtraSpeed disables the usage until
    // the boost ends.
    bool CanUsePowerup() const {
        return playerState == PlayerState::Enabled && powerupUsage == PowerupUsage::Enabled;
    }
    void UpdateInput(bool inputActive);
    bool Wrecked() const {
        return playerStatus == PlayerStatus::Sinking || playerStatus == PlayerStatus::Crashed;
    }
    void Hit();

  private:
    void MoveAndTilt(float delta);
    void Brake(bool bottomFirst);
    void Sink(float delta);
    void Timers(float delta);
    void ShowSkin(bool intact);
    void SetAnimatorOn(bool on);

    MiniGame1Progress grace_;
    MiniGame1Progress smokeStop_;
    MiniGame1Progress colliderFit_;
    MiniGame1Progress revive_;
    // 0: no revive under way, 1: waiting to give back control, 2: waiting to give back the
    // power-ups.
    int reviveStage_ = 0;
};

}  // namespace game
