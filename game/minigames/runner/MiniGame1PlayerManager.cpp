/*
 * Steers the submarine through a small state machine. UpdateInput picks rising or falling, Update
 * integrates the speed and brakes near the depth limits, and OnTriggerEnter2D reports contacts to
 * the level and decides whether an obstacle wrecks it. Hit leads to Sinking and Sink to Crashed;
 * Revive, or Reset followed by EnableSubmarine, brings it back. The delays are MiniGame1Progress
 * timers advanced in Timers. Start has to run first, because it records the starting position and
 * derives the tilt divisor.
 */
#include "game/minigames/runner/MiniGame1PlayerManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1LevelGenerator.h"
#include "game/minigames/runner/MiniGame1LevelManager.h"
#include "game/minigames/runner/MiniGame1MusicHandler.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"
#include "game/minigames/runner/MiniGame1Tags.h"
#include "game/minigames/runner/MiniGame1WorldElement.h"

namespace game {

void MiniGame1PlayerManager::Start() {
    transform().localEulerAngles = {};
    const engine::Vector3 at = transform().position();
    startingPos = {at.x, at.y};
    playerStatus = PlayerStatus::Idle;
    playerState = PlayerState::Disabled;
    playerVulnerability = PlayerVulnerability::Disabled;
    powerupUsage = PowerupUsage::Disabled;
    // Tilt is speed / rotationDiv, so full speed gives full tilt: with the defaults 6 / 12 = 0.5,
    // and a speed of 6 tilts by 12.
    rotationDiv = maxVerticalSpeed / maxRotation;
    currentSkinID = std::clamp(MiniGame1SaveManager::currentSkinID, 0, 1);
    ShowSkin(true);
    animator = currentSkinID == 0 ? sub1 : sub2;
    colliderFit_.Start();
}

void MiniGame1PlayerManager::ShowSkin(bool intact) {
    if (subRenderer)
        subRenderer->sprite = subTextures[static_cast<size_t>(2 * currentSkinID + (intact ? 1 : 0))];
}

void MiniGame1PlayerManager::SetAnimatorOn(bool on) {
    if (animator) animator->SetEnabled(on);
}

void MiniGame1PlayerManager::Update() {
    const float delta = time().deltaTime;
    // Timers come before the early return so that the smoke, collider and revive delays go on
    // while playerState is Disabled; the revive itself sets it back to Enabled.
    Timers(delta);
    if (playerState != PlayerState::Enabled) return;
    const float y = transform().position().y;
    switch (playerStatus) {
        case PlayerStatus::MovinUp:
        case PlayerStatus::MovingDown:
            distanceToMax = y - maxDepth;
            distanceToMin = minDepth - y;
            if (playerStatus == PlayerStatus::MovinUp) {
                speed += maxVerticalSpeed * delta;
                Brake(false);
            } else {
                speed -= maxVerticalSpeed * delta;
                Brake(true);
            }
            MoveAndTilt(delta);
            break;
        case PlayerStatus::Sinking:
            Sink(delta);
            break;
        case PlayerStatus::Idle:
        case PlayerStatus::Crashed:
            break;
    }
}

// Near a limit the speed is capped so that it falls to 0 exactly at the limit.
void MiniGame1PlayerManager::Brake(bool bottomFirst) {
    const float y = transform().position().y;
    const bool nearTop = distanceToMin < depthEdge;
    const bool nearBottom = distanceToMax < depthEdge;
    auto top = [&] {
        // With the defaults, at y = 3.0 the cap is 6 x 0.6 / 1.2 = 3. Above the limit it turns
        // negative and brings the submarine back down.
        newSpeed = maxVerticalSpeed * (minDepth - y) / depthEdge;
        speed = std::min(speed, newSpeed);
    };
    auto bottom = [&] {
        // The mirror case: at y = -3.0 this is 6 x -0.6 / 1.2 = -3, so the speed may not go below
        // -3.
        newSpeed = maxVerticalSpeed * (maxDepth - y) / depthEdge;
        speed = std::max(speed, newSpeed);
    };
    // The limit ahead is tested first, but the other one still matters: just after a change of
    // direction the speed keeps its old sign and could carry the submarine past the limit behind
    // it.
    if (bottomFirst) {
        if (nearBottom)
            bottom();
        else if (nearTop)
            top();
    } else {
        if (nearTop)
            top();
        else if (nearBottom)
            bottom();
    }
}

void MiniGame1PlayerManager::MoveAndTilt(float delta) {
    newRotation = {0.0f, 0.0f, speed / rotationDiv};
    transform().localEulerAngles = newRotation;
    transform().Translate({0.0f, speed * delta, 0.0f});
}

void MiniGame1PlayerManager::Sink(float delta) {
    if (animator) animator->SetBool("isUp", false);
    const float y = transform().position().y;
    if (distanceToMin < depthEdge) speed = std::min(speed, maxVerticalSpeed * (minDepth - y) / depthEdge);
    // The wreck settles below the playable range, at -3.6 - 0.8 = -4.4 with the defaults.
    const float floor = maxDepth - WRECK_BELOW;
    const float h = y - floor;
    // The descent slows as h shrinks, so sinking counts as finished at 0.1 rather than at the
    // floor itself.
    if (h > 0.1f) {
        speed -= 0.6f * maxVerticalSpeed * delta;
        // Over the last 0.5 the fall is limited in proportion to h: at h = 0.3 it is no faster
        // than 2 x 6 x 0.3 = 3.6.
        if (h < 0.5f) speed = std::max(speed, 2.0f * maxVerticalSpeed * (floor - y));
        MoveAndTilt(delta);
        if (h < 0.25f && smoke && !smoke->isPlaying()) smoke->Play();
        return;
    }
    // Leaving Sinking here means that StopLevel and the smoke timer are triggered once per crash,
    // as Update does nothing more for a Crashed submarine.
    playerStatus = PlayerStatus::Crashed;
    if (levelManager) levelManager->StopLevel();
    smokeStop_.Start();
}

void MiniGame1PlayerManager::Timers(float delta) {
    // After a shield collapse the submarine stays unhittable until this timer ends; its count
    // holds while playerState is not Enabled.
    if (grace_.Pass(delta, 1.0f / SHIELD_GRACE, playerState != PlayerState::Enabled))
        playerVulnerability = PlayerVulnerability::Enabled;
    if (smokeStop_.Pass(delta, 1.0f / SMOKE_AFTER_CRASH, false) && smoke) smoke->Stop();
    if (colliderFit_.Pass(delta, 1.0f / COLLIDER_DELAY, false)) ChangeCollider();
    // What follows runs only in a pass where a revive stage ends, so code meant for every frame
    // belongs above this return.
    if (!revive_.Pass(delta, 1.0f / REVIVE_STEP, false)) return;
    // The revive takes two steps of 0.5 seconds: the first gives back control and vulnerability,
    // the second the power-ups and the animation, and it ends the particle effect.
    if (reviveStage_ == 1) {
        playerStatus = PlayerStatus::Idle;
        playerState = PlayerState::Enabled;
        playerVulnerability = PlayerVulnerability::Enabled;
        reviveStage_ = 2;
        revive_.Start();
    } else {
        powerupUsage = PowerupUsage::Enabled;
        if (reviveParticle) reviveParticle->Stop(true);
        SetCharacterAnimationRunning(true);
        reviveStage_ = 0;
    }
}

void MiniGame1PlayerManager::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& object = other.gameObject();
    auto* music = MiniGame1MusicHandler::instance;
    const engine::Vector3 at = object.transform().position();
    if (object.CompareTag(MiniGame1Tags::COIN)) {
        if (levelManager) levelManager->CoinCollected({at.x, at.y});
        MiniGame1SwitchElement(object, false);
        if (music) music->PlayCoinPickup();
    } else if (object.CompareTag(MiniGame1Tags::OBSTACLE)) {
        // The level hears of the collision whatever the vulnerability, so obstacles met under a
        // shield or during the boost are reported too.
        if (levelManager) levelManager->Collision(object.name, {at.x, at.y});
        MiniGame1SwitchElement(object, false);
        if (music) music->PlayExplosionSound();
        if (object.name == MiniGame1Tags::TORPEDO)
            if (engine::Transform* fire = object.transform().Find("TorpedoFire"))
                fire->gameObject().SetActive(false);
        switch (playerVulnerability) {
            case PlayerVulnerability::Shielded:
                CollapseShield();
                break;
            case PlayerVulnerability::Enabled:
                Hit();
                break;
            case PlayerVulnerability::Disabled:
                // This covers the speed boost, the grace after a shield and a wreck that is
                // already sinking, so one crash does not start another.
                break;
        }
    } else if (object.CompareTag(MiniGame1Tags::POWERUP)) {
        MiniGame1SwitchElement(object, false);
        if (engine::Transform* trail = object.transform().Find("Trail")) trail->gameObject().SetActive(false);
        if (music) music->PlayPowerupPickupSound();
        if (levelManager) levelManager->PowerupPickup(object.name);
    }
}

void MiniGame1PlayerManager::Hit() {
    // Vulnerability goes first to Disabled, which makes further obstacles harmless to the sinking
    // wreck. The picture is swapped by hand, with the animator switched off.
    playerVulnerability = PlayerVulnerability::Disabled;
    powerupUsage = PowerupUsage::Disabled;
    playerStatus = PlayerStatus::Sinking;
    SetAnimatorOn(false);
    ShowSkin(false);
    if (auto* gui = MiniGame1GUIManager::instance) {
        auto* world = MiniGame1LevelGenerator::instance;
        gui->ShowCrashScreen(world ? world->CurrentDistance() : 0);
    }
}

void MiniGame1PlayerManager::EnableSubmarine() {
    playerStatus = PlayerStatus::Idle;
    playerState = PlayerState::Enabled;
    playerVulnerability = PlayerVulnerability::Enabled;
    powerupUsage = PowerupUsage::Enabled;
    ShowSkin(true);
    SetCharacterAnimationRunning(true);
}

void MiniGame1PlayerManager::Reset() {
    playerStatus = PlayerStatus::Idle;
    playerState = PlayerState::Disabled;
    playerVulnerability = PlayerVulnerability::Disabled;
    powerupUsage = PowerupUsage::Disabled;
    // A grace or revive timer left running would later set the vulnerability or the state back to
    // Enabled behind the reset.
    grace_.Stop();
    revive_.Stop();
    reviveStage_ = 0;
    if (smoke) smoke->Stop(true);
    ShowSkin(true);
    transform().SetPosition({startingPos.x, startingPos.y, transform().position().z});
    transform().localEulerAngles = {};
    if (shield) shield->SetActive(false);
    if (extraSpeedFront) extraSpeedFront->SetActive(false);
    if (extraSpeedTail) extraSpeedTail->SetActive(false);
    if (normalCollider) normalCollider->SetEnabled(true);
    if (shieldCollider) shieldCollider->SetEnabled(false);
}

void MiniGame1PlayerManager::Revive() {
    ShowSkin(true);
    if (reviveParticle) reviveParticle->Play();
    if (smoke) smoke->Stop(true);
    transform().localEulerAngles = {};
    // Only the timer starts here. A wreck keeps its status until the first stage ends, so
    // Wrecked() stays true and UpdateInput is ignored for that half second.
    reviveStage_ = 1;
    revive_.Start();
}

void MiniGame1PlayerManager::SetCharacterAnimationRunning(bool isTrue) {
    if (!animator) return;
    // True also switches on the animator that Hit turned off; false clears the flag but leaves the
    // animator enabled.
    if (isTrue) SetAnimatorOn(true);
    animator->SetBool("isUp", isTrue);
}

void MiniGame1PlayerManager::ChangeSkin(int id) {
    currentSkinID = std::clamp(id, 0, 1);
    // The outgoing animator has its flag cleared before the pointer moves to the other skin's
    // animator.
    if (animator) animator->SetBool("isUp", false);
    animator = currentSkinID == 0 ? sub1 : sub2;
    if (playerStatus != PlayerStatus::Crashed) ShowSkin(true);
}

// The hull outline follows the picture: a rounded eight-cornered shape inside its bounds.
void MiniGame1PlayerManager::ChangeCollider() {
    if (!normalCollider || !subRenderer || !subRenderer->sprite) return;
    // Half the sprite size, scaled to sit inside the picture: a 2 x 1 sprite gives half = (1,
    // 0.5), so w = 0.86 and h = 0.31.
    const engine::Vector2 half = subRenderer->sprite->size() * 0.5f;
    const float w = half.x * 0.86f;
    const float h = half.y * 0.62f;
    normalCollider->points = {{-w, -h * 0.5f}, {-w * 0.6f, -h}, {w * 0.6f, -h}, {w, -h * 0.4f},
                              {w, h * 0.2f},   {w * 0.5f, h},   {-w * 0.5f, h}, {-w, h * 0.5f}};
    normalCollider->isTrigger = true;
}

void MiniGame1PlayerManager::RaiseShield() {
    playerVulnerability = PlayerVulnerability::Shielded;
    // The hull and shield colliders are swapped, never added: CollapseShield makes the opposite
    // change, and both methods must stay in step.
    if (normalCollider) normalCollider->SetEnabled(false);
    if (shieldCollider) shieldCollider->SetEnabled(true);
    if (shield) shield->SetActive(true);
}

void MiniGame1PlayerManager::CollapseShield() {
    playerVulnerability = PlayerVulnerability::Disabled;
    if (normalCollider) normalCollider->SetEnabled(true);
    if (shieldCollider) shieldCollider->SetEnabled(false);
    if (shield) shield->SetActive(false);
    // Vulnerability returns only when this timer ends, so the obstacle that broke the shield is
    // not followed at once by a wreck.
    grace_.Start();
}

void MiniGame1PlayerManager::ActivateExtraSpeed() {
    if (extraSpeedFront) extraSpeedFront->SetActive(true);
    if (extraSpeedTail) extraSpeedTail->SetActive(true);
    RaiseShield();
    // This must follow RaiseShield, which sets Shielded; left at that, the first obstacle would
    // collapse the shield in mid-boost.
    playerVulnerability = PlayerVulnerability::Disabled;
    powerupUsage = PowerupUsage::Disabled;
}

void MiniGame1PlayerManager::DisableExtraSpeed() {
    if (extraSpeedFront) extraSpeedFront->SetActive(false);
    if (extraSpeedTail) extraSpeedTail->SetActive(false);
    // Ending through CollapseShield gives the boost the same 0.3 seconds of grace as a broken
    // shield.
    CollapseShield();
    powerupUsage = PowerupUsage::Enabled;
}

void MiniGame1PlayerManager::UpdateInput(bool inputActive) {
    if (Wrecked()) return;
    // inputActive is not looked at here, so even false starts a rise from Idle or MovingDown.
    // Calls belong on a press or a release; repeated with false every frame they would flip the
    // direction each time.
    if (playerStatus == PlayerStatus::Idle || playerStatus == PlayerStatus::MovingDown)
        playerStatus = PlayerStatus::MovinUp;
    else if (playerStatus == PlayerStatus::MovinUp && !inputActive)
        playerStatus = PlayerStatus::MovingDown;
}

}  // namespace game
