/*
 * Runs the playground's four activities. Each button handler first checks the playground energy
 * and that the pet is idle, then sets out the props, starts the pet's animation and leaves the
 * timed remainder to a coroutine. The ball and the hoop exclude each other: a handler that shows
 * one hides the other. Only the hoop and the kick through the screen pay energy, and they do so at
 * the end of their coroutines.
 */
#include "game/rooms/playground/PlaygroundRoom.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/rooms/activity/ActivityKit.h"
#include "game/rooms/playground/Ball.h"

namespace game {

using C = Constants;

namespace {

// The pointer to member names which shared clip to fetch; the result is null while there is no
// AudioManager.
std::shared_ptr<engine::AudioClip> Shared(LazyClip SharedClips::*role) {
    return AudioManager::instance ? (AudioManager::instance->clips.*role).get() : nullptr;
}

// True only when a pet exists, so a handler that has passed this test can use Character::instance
// without a null check of its own.
bool PetIdle() {
    return Character::instance && Character::instance->IsIdle();
}

void Show(engine::GameObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void PlaygroundRoom::Start() {
    RoomController::Start();
    DefineOperation("KickInvoke", [this] { KickInvoke(); });
    // BuildPlaygroundRoom adds the ambient source to this same object without setting the field,
    // so it is looked up here.
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    Show(hulaHoop, false);
    Show(brokenGlass, false);
    if (audioSource && engine::Prefs::GetInt(C::SOUND) == 1) {
        audioSource->loop = true;
        audioSource->Play();
    }
}

void PlaygroundRoom::Update() {
    // Asked anew every frame, so the lock follows a purchase without being told of it.
    activity::ShowLock(buttonKickBall, C::KICK_BALL);
}

engine::Animator* PlaygroundRoom::BallAnimator() const {
    return ball ? ball->GetComponent<engine::Animator>() : nullptr;
}

void PlaygroundRoom::OnButton_Kick() {
    // The kick is for fun: a full energy only makes it do nothing.
    if (activity::Refuse(C::PLAYGROUNDROOM_ENERGY, nullptr)) return;
    engine::Animator* ballAnim = BallAnimator();
    // The ball must be back in its idle state as well as the pet, or a second tap would set the
    // trigger while the ball is still rolling.
    if (!PetIdle() || !ballAnim || ballAnim->CurrentStateName(0) != Ball::IDLE_STATE) return;
    // After the hoop the ball is put away; the kick brings it back out.
    Show(hulaHoop, false);
    Show(ball, true);
    // The ball starts at once and the pet's kick follows 0.5 seconds later, when the ball has
    // reached the foot.
    Invoke("KickInvoke", KICK_DELAY);
    ballAnim->SetTrigger(Ball::SHOW);
}

void PlaygroundRoom::KickInvoke() {
    // The pet is looked up again because it may have gone during the delay.
    Character* pet = Character::instance;
    if (!pet) return;
    pet->PlayAnimation(C::KICK);
    pet->PlayCharacterSound(Shared(&SharedClips::ballKick), KICK_DELAY);
    StartCoroutine(KickRoutine());
}

engine::Task PlaygroundRoom::KickRoutine() {
    co_await engine::WaitForSeconds(KICK_DELAY);
    Character* pet = Character::instance;
    if (!pet || !pet->anim) co_return;
    // The length is read only after the first wait, when the kick has had time to become the
    // current state. For a kick of 1.2 seconds the waits are 0.5 and 0.7, so the fall follows as
    // the kick ends; a clip shorter than 0.5 seconds adds no second wait.
    co_await engine::WaitForSeconds(std::max(0.0f, pet->anim->GetCurrentStateInfo(0).length - KICK_DELAY));
    pet->PlayAnimation(C::HITFALL);
}

void PlaygroundRoom::OnButton_RopeJump() {
    if (activity::Refuse(C::PLAYGROUNDROOM_ENERGY, nullptr) || !PetIdle()) return;
    Character::instance->PlayAnimation(C::ROPE);
    StartCoroutine(RopeRoutine());
}

engine::Task PlaygroundRoom::RopeRoutine() {
    Character& pet = *Character::instance;
    for (engine::GameObject* prop : {pet.rope, pet.ropeHandleLeft, pet.ropeHandleRight}) Show(prop, true);
    pet.PlayCharacterSound(Shared(&SharedClips::ropeJump));
    co_await engine::WaitForSeconds(KICK_DELAY);
    const float pass = pet.anim ? pet.anim->GetCurrentStateInfo(0).length : 0.0f;
    // With a pass of 1 second the rope is put away after 0.5 + (5 * 1 - 0.75) = 4.75 seconds.
    // Without an animator the pass is 0, the difference is negative and is held at 0, so the rope
    // goes after the first half second.
    co_await engine::WaitForSeconds(std::max(0.0f, ROPE_PASSES * pass - ROPE_TAIL));
    for (engine::GameObject* prop : {pet.rope, pet.ropeHandleLeft, pet.ropeHandleRight}) Show(prop, false);
}

void PlaygroundRoom::OnButton_HulaHoop() {
    if (activity::Refuse(C::PLAYGROUNDROOM_ENERGY, activity::CANT_PLAY.c_str()) || !PetIdle()) return;
    Show(ball, false);
    Show(hulaHoop, true);
    // Paired with the PlaySound call at the end of HulaRoutine; a change to one needs the other.
    if (AudioManager::instance) AudioManager::instance->StopSound();
    Character::instance->PlayAnimation(C::HULAHOOP);
    StartCoroutine(HulaRoutine());
    Character::instance->PlayCharacterSound(Shared(&SharedClips::hulahoop));
}

// The payment sits in the callback handed to PlayOut, so starting the hoop earns nothing by
// itself.
engine::Task PlaygroundRoom::HulaRoutine() {
    co_await activity::PlayOut(Shared(&SharedClips::hulahoop), 0.0f, [this] {
        activity::Pay(*this, C::PLAYGROUNDROOM_ENERGY, ENERGY_MIN, ENERGY_END);
        if (AudioManager::instance) AudioManager::instance->PlaySound();
    });
}

void PlaygroundRoom::OnButton_KickBall() {
    // Ownership is tested before energy and idleness, so the purchase is offered even when the
    // energy is full or the pet is busy.
    if (!RoomHud::IsBought(C::KICK_BALL)) {
        RoomHud::OfferPurchase(C::KICK_BALL);
        return;
    }
    if (activity::Refuse(C::PLAYGROUNDROOM_ENERGY, activity::CANT_PLAY.c_str()) || !PetIdle()) return;
    Show(hulaHoop, false);
    Show(ball, true);
    if (engine::Animator* ballAnim = BallAnimator()) ballAnim->SetTrigger(Ball::SMASH);
    StartCoroutine(BrokenGlassRoutine());
    Character::instance->PlayAnimation(C::KICK_BALL);
    Character::instance->PlayCharacterSound(Shared(&SharedClips::ballKick));
}

// The crack shows from 2.0 to 3.5 seconds after the tap, and the payment comes last, so a routine
// stopped earlier pays nothing. The ball's own operations switch the same glass object.
engine::Task PlaygroundRoom::BrokenGlassRoutine() {
    co_await engine::WaitForSeconds(GLASS_AFTER);
    Show(brokenGlass, true);
    co_await engine::WaitForSeconds(GLASS_FOR);
    Show(brokenGlass, false);
    activity::Pay(*this, C::PLAYGROUNDROOM_ENERGY, ENERGY_MIN, ENERGY_END);
}

}  // namespace game
