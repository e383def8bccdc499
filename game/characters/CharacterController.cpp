#include "game/characters/CharacterController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"

namespace game {

bool CharacterController::StartCommon(bool servesGrownUp) {
    if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>();
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    sceneName = engine().scenes().activeSceneName();
    DefineOperation("AnimationHold", [this] { StartCoroutine(HoldAnimation()); });
    const bool grownUp = engine::Prefs::GetInt(Constants::XP_LEVEL) >= Constants::GROWNUP_LEVEL_THRESHOLD;
    if (grownUp != servesGrownUp) {
        gameObject().SetActive(false);
        return false;
    }
    // Outside the bedroom a sleeping character is in bed.
    if (engine::Prefs::GetInt(Constants::IS_SLEEPING) != 0 && sceneName != Constants::BEDROOM)
        gameObject().SetActive(false);
    return true;
}

bool CharacterController::IsIdle() const {
    return anim && anim->CurrentStateName(0) == Constants::IDLE;
}

void CharacterController::PlayAnimation(const std::string& animation) {
    if (anim) anim->SetTrigger(animation);
}

void CharacterController::Update() {
    // Chest and cheek reactions close the gate for the rest of their frame only.
    canHitCharacter = true;
    const auto& in = input();
    if (!canHitCharacter || in.touchCount() == 0) return;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.beganOverUI) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (RayHitsZone(touch.position)) OnZoneTapped(hit.gameObject()->name);
            break;
        case engine::TouchPhase::Moved:
            if (RayHitsZone(touch.position)) OnZoneSwiped(hit.gameObject()->name);
            break;
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            canHitCharacter = true;
            break;
        default:
            break;
    }
}

bool CharacterController::RayHitsZone(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    hit = {};
    return engine::Physics3D::Raycast(camera->ScreenPointToRay(screen), hit, TOUCH_RAY_LENGTH, layerMask) &&
           hit.gameObject();
}

void CharacterController::OnZoneSwiped(const std::string& zone) {
    // A swipe over a cheek slaps the head the other way; one slap per touch.
    const bool left = zone == "LeftCheek";
    if (!left && zone != "RightCheek") return;
    if (left) tutorial = true;
    canHitCharacter = false;
    if (IsIdle()) React(left ? Constants::SLAP_RIGHT : Constants::SLAP_LEFT, &SharedClips::slap);
}

void CharacterController::CountHeadTap(const char* punch, SoundRole punchSound, const char* fall,
                                       SoundRole fallSound) {
    if (!IsIdle()) return;
    if (++consecutiveHits % 4 != 0) {
        React(punch, punchSound);
        return;
    }
    consecutiveHits = 0;
    React(fall, fallSound);
}

void CharacterController::React(const char* animation, SoundRole sound) {
    PlayAnimation(animation);
    PlayCharacterSound(SharedClip(sound));
}

std::shared_ptr<engine::AudioClip> CharacterController::SharedClip(SoundRole role) {
    return AudioManager::instance ? (AudioManager::instance->clips.*role).get() : nullptr;
}

void CharacterController::PlayCharacterSound(std::shared_ptr<engine::AudioClip> clip, float delay) {
    if (engine::Prefs::GetInt(Constants::SOUND) != 1 || !clip) return;
    StartCoroutine(PlaySoundAfter(std::move(clip), delay));
}

void CharacterController::StopCharacterSound() {
    if (!audioSource) return;
    audioSource->Stop();
    audioSource->loop = false;
}

engine::Task CharacterController::PlaySoundAfter(std::shared_ptr<engine::AudioClip> clip, float delay) {
    if (delay > 0) co_await engine::WaitForSeconds(delay);
    if (!audioSource) co_return;
    audioSource->clip = clip;
    audioSource->loop = LoopsSound(clip->name());
    audioSource->Play();
}

engine::Task CharacterController::HoldAnimation() {
    co_await engine::WaitForSeconds(0.3f);
    // After a fall the stars circle the head; performances are finished by the stage.
    if (!anim || anim->CurrentStateName(0) != Constants::HITFALL) co_return;
    co_await engine::WaitForSeconds(1.75f);
    PlayCharacterSound(SharedClip(&SharedClips::headStars));
}

}  // namespace game
