/*
 * Runs the gym's two exercises as timed shows behind a fading screen. A press first passes the
 * energy check, then starts Exercise or, if one is under way, cuts it short through Stop. Both
 * endings go through StopSequence, which puts the pet and the mat back and clears exercising_, the
 * flag that tells the next press what to do.
 */
#include "game/rooms/gym/GymRoom.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/characters/Character.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/rooms/activity/ActivityKit.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

using C = Constants;

void GymRoom::Start() {
    RoomController::Start();
    if (imageFade) imageFade->color = {0, 0, 0, 0};
}

void GymRoom::Update() {
    activity::ShowLock(buttonPushUps, C::PUSHUPS);
    furniture_.Poll([this](bool open) { OnFurnitureWindow(open); });
}

// Push-ups not yet bought lead to the purchase offer and never reach the energy check.
void GymRoom::OnButton_PushUps() {
    if (!RoomHud::IsBought(C::PUSHUPS)) {
        RoomHud::OfferPurchase(C::PUSHUPS);
        return;
    }
    Press(C::PUSHUPS, &SharedClips::pushups);
}

void GymRoom::OnButton_SixPack() {
    Press(C::SIXPACK, &SharedClips::sixPack);
}

void GymRoom::Press(const char* animation, SoundRole sound) {
    if (activity::Refuse(C::GYMROOM_ENERGY, CANT_WORKOUT.c_str())) return;
    // A second press ends the exercise; the pet may be back in "Idle" before its long sound is over.
    if (Character::instance && Character::instance->IsIdle() && !exercising_)
        StartCoroutine(Exercise(animation, sound));
    else
        Stop();
}

// Dropping the running Exercise also drops its payout, so an exercise stopped before that point
// earns nothing.
void GymRoom::Stop() {
    StopAllCoroutines();
    StartCoroutine(StopSequence());
}

void GymRoom::OnButton_FurnitureButton() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_FurnitureUpgrade();
}

void GymRoom::OnFurnitureWindow(bool windowOpening) {
    // Opening the window ends a running exercise first, since its buttons are about to hide and
    // could no longer stop it.
    if (windowOpening && ((Character::instance && !Character::instance->IsIdle()) || exercising_)) Stop();
    for (engine::GameObject* button : {buttonSixPack, buttonPushUps})
        if (button) button->SetActive(!windowOpening);
}

engine::Task GymRoom::Exercise(const char* animation, SoundRole sound) {
    exercising_ = true;
    // Lives in the coroutine's frame, so the clip chosen inside the first callback is still there
    // when PlayOut needs it.
    std::shared_ptr<engine::AudioClip> clip;
    co_await activity::BlackOut(
        imageFade, SHOW_WAIT,
        [this, animation, sound, &clip] {
            clip = AudioManager::instance ? (AudioManager::instance->clips.*sound).get() : nullptr;
            if (exerciseMat) exerciseMat->SetActive(true);
            Character& pet = *Character::instance;
            pet.PlayAnimation(animation);
            pet.transform().localScale = {EXERCISE_SCALE, EXERCISE_SCALE, EXERCISE_SCALE};
            pet.PlayCharacterSound(clip);
        },
        SHOW_WAIT);
    co_await activity::PlayOut(clip, SOUND_TAIL, [this] {
        activity::Pay(*this, C::GYMROOM_ENERGY, ENERGY_MIN, ENERGY_END);
        StartCoroutine(StopSequence());
    });
}

engine::Task GymRoom::StopSequence() {
    return activity::BlackOut(
        imageFade, STOP_WAIT,
        [this] {
            if (exerciseMat) exerciseMat->SetActive(false);
            if (Character* pet = Character::instance) {
                pet->PlayAnimation(C::IDLE);
                pet->StopCharacterSound();
                pet->transform().localScale = {1, 1, 1};
            }
            // Cleared together with the return to idle, so a press before this moment counts as
            // another stop and not as a new exercise.
            exercising_ = false;
        },
        STOP_WAIT);
}

}  // namespace game
