/*
 * Runs the growing-up scene on two independent tracks: a timed coroutine that leads back to the
 * room, and named operations that drive the stars and the change of character. Awake registers the
 * operations, Start begins loading the room with its activation held back, and ReturnToRoom lets
 * it activate after the last wait. Neither track waits for the other, so a change to the
 * animation's length also needs a change to the waits.
 */
#include "game/progression/growing/GrownUpTransformation.h"

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/CircleCover.h"
#include "game/frame/Constants.h"

namespace game {

using engine::Prefs;
using engine::Tween;

void GrownUpTransformation::Awake() {
    DefineOperation("AnimationEventSuperEmiter", [this] { AnimationEventSuperEmiter(); });
    DefineOperation("StopEmmiting", [this] { StopEmmiting(); });
    DefineOperation("ChangeCharacter", [this] { ChangeCharacter(); });
    DefineOperation("Celebrate", [this] { Celebrate(); });
}

std::string GrownUpTransformation::RoomToReturnTo(engine::SceneManager& scenes) {
    const std::string saved = Prefs::GetString(Constants::LAST_LOAD_SCENE);
    // The growing-up room itself is refused as a target, since returning to it would only play the
    // celebration again.
    if (!saved.empty() && saved != Constants::GROWING_UP_ROOM && scenes.IsRegistered(saved)) return saved;
    // Nobody should open this scene without saving the room first; the player must not be stranded here.
    engine::Log::Warning("growing up: no room to return to in '" + saved + "', going to the first room");
    const auto& build = scenes.buildList();
    // Entry 0 of the build list is passed over; a list with fewer than two entries gives the
    // living room.
    return build.size() > 1 ? build[1] : std::string(Constants::LIVINGROOM);
}

void GrownUpTransformation::Start() {
    async = engine().scenes().LoadSceneAsync(RoomToReturnTo(engine().scenes()));
    // Holds the room back while the show runs; ReturnToRoom sets the flag to true through the same
    // shared operation.
    if (async) async->allowSceneActivation = false;
    StartCoroutine(ReturnToRoom(), "ReturnToRoom");
    if (imageXpFade) Tween::Scale(imageXpFade->transform(), CircleCover::OPEN, COVER_OPEN_TIME);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->SetTrigger(START_TRIGGER);
    // The transformation has its own music; the room music comes back with the room.
    if (AudioManager::instance) AudioManager::instance->StopSound();
    if (auto* music = gameObject().GetComponent<engine::AudioSource>();
        music && Prefs::GetInt(Constants::SOUND) == 1)
        music->Play();
    if (!particleStars) particleStars = gameObject().GetComponent<engine::ParticleSystem>();
    // Points into particleStars itself, so it is valid only as long as that particle system lives.
    if (particleStars && !emissionModule) emissionModule = &particleStars->emission;
}

// The cover starts to close after 11.55 + 3.4 = 14.95 s. The two waits that follow add up to 0.5 +
// 1.0 = 1.5 s, exactly COVER_CLOSE_TIME, so the room is released as the cover finishes closing.
// Keep those sums equal when changing any of them.
engine::Task GrownUpTransformation::ReturnToRoom() {
    co_await engine::WaitForSeconds(SHOW_TIME);
    co_await engine::WaitForSeconds(CELEBRATION_TIME);
    if (imageXpFade) Tween::Scale(imageXpFade->transform(), CircleCover::CLOSED, COVER_CLOSE_TIME);
    co_await engine::WaitForSeconds(COVER_CLOSED_WAIT);
    co_await engine::WaitForSeconds(LAST_WAIT);
    if (async) async->allowSceneActivation = true;
}

void GrownUpTransformation::AnimationEventSuperEmiter() {
    if (!particleStars) return;
    particleStars->startLifetime = BURST_LIFETIME;
    particleStars->startSpeed = {BURST_SPEED_MIN, BURST_SPEED_MAX};
    particleStars->gravityModifier = BURST_GRAVITY;
    if (emissionModule) emissionModule->rateOverTime = BURST_RATE;
    // The burst values are set first, so they also apply to a system that is already emitting,
    // which is not started a second time.
    if (!particleStars->isEmitting()) particleStars->Play();
}

void GrownUpTransformation::StopEmmiting() {
    if (particleStars) particleStars->Stop();
}

void GrownUpTransformation::ChangeCharacter() {
    if (baby) baby->SetActive(false);
    if (!grownUp) return;
    grownUp->SetActive(true);
    Tween::Scale(grownUp->transform(), engine::Vector3{1, 1, 1}, GROW_TIME);
}

// Until ChangeCharacter has shown the grown-up, a call does nothing.
void GrownUpTransformation::Celebrate() {
    if (!grownUp || !grownUp->activeInHierarchy()) return;
    if (auto* animator = grownUp->GetComponentInChildren<engine::Animator>())
        animator->SetTrigger(Constants::HAPPINES);
}

}  // namespace game
