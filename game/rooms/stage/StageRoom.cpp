/*
 * Runs the stage shows and the instrument picker. A press on the piano or dance button either
 * starts a show or ends what is going on. Show changes the scene while the screen is dark, plays
 * the clip out, pays and then starts StopSequence, which puts the pet and the props back under a
 * second black-out. The flag showing_ spans the whole of this, and the position and rotation saved
 * in Start are what StopSequence restores, so they must be taken before a show moves the pet.
 */
#include "game/rooms/stage/StageRoom.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/RoomHud.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using C = Constants;

void StageRoom::Start() {
    RoomController::Start();
    // Black with zero alpha: the fade image begins fully transparent.
    if (imageFade) imageFade->color = {0, 0, 0, 0};
    if (!character && Character::instance) character = &Character::instance->gameObject();
    if (character) {
        startingPosition = character->transform().localPosition;
        startingRotation = character->transform().localEulerAngles;
    }
    if (buttonWardrobe) buttonWardrobe->SetActive(IsGrownUp());
}

void StageRoom::Update() {
    activity::ShowLock(buttonInstrument, C::PIANO);
    furniture_.Poll([this](bool open) { OnFurnitureWindow(open); });
    // The picker's locks need refreshing only while it is open.
    if (!instrumentPicker || !instrumentPicker->activeSelf()) return;
    // Adding 3 to the handler skips "On_", so "On_Trumpet" gives "buttonTrumpet", the name
    // BuildPicker gave that button. The two must keep the same rule, or the lock is not found.
    if (CharacterController* pet = Performer())
        for (const auto& row : CharacterController::PerformancesOf(
                 pet == Character::instance ? TouchGate::Pet::GrownUp : TouchGate::Pet::Baby))
            if (row.purchase)
                activity::ShowLock(
                    hud::Child(instrumentPicker, (std::string("button") + (row.handler + 3)).c_str()),
                    row.purchase);
}

CharacterController* StageRoom::Performer() {
    if (IsGrownUp()) return Character::instance;
    return CharacterBaby::instance;
}

void StageRoom::OnButton_Piano() {
    if (!RoomHud::IsBought(C::PIANO)) {
        RoomHud::OfferPurchase(C::PIANO);
        return;
    }
    Press(CANT_PLAY_PIANO.c_str(), true);
}

void StageRoom::OnButton_Dance() {
    Press(CANT_DANCE.c_str(), false);
}

// Works as a toggle. IsIdle alone is not enough to tell that a show is running, since the pet
// stays idle until the screen is dark; showing_ covers that gap.
void StageRoom::Press(const char* fullMessage, bool pianoShow) {
    if (activity::Refuse(C::STAGEROOM_ENERGY, fullMessage)) return;
    if (Character::instance && Character::instance->IsIdle() && !showing_)
        StartCoroutine(Show(pianoShow));
    else
        Stop();
}

void StageRoom::Stop() {
    // The running show is dropped first, so it can no longer pay or move the pet. StopSequence
    // must start after this call, or it would be stopped along with the rest.
    StopAllCoroutines();
    StartCoroutine(StopSequence());
}

// The clip is chosen inside the black-out callback and used after it. The callback may hold it by
// reference because the variable lives in this coroutine, which stays suspended until the
// black-out is over.
engine::Task StageRoom::Show(bool pianoShow) {
    showing_ = true;
    std::shared_ptr<engine::AudioClip> clip;
    co_await activity::BlackOut(
        imageFade, SHOW_WAIT,
        [this, pianoShow, &clip] {
            auto* audio = AudioManager::instance;
            clip = audio ? (pianoShow ? audio->clips.piano : audio->clips.dance2).get() : nullptr;
            Character& pet = *Character::instance;
            if (pianoShow) {
                // Only the piano show moves the pet; the dance takes place where it stands.
                pet.transform().localPosition = PIANO_SEAT;
                if (piano) piano->SetActive(true);
            }
            // The show's state leads from "Idle"; the pet's own sound is stopped first, so the music follows.
            pet.PlayAnimation(pianoShow ? C::PIANO : C::DANCE_2);
            pet.PlayCharacterSound(clip);
        },
        SEATED_WAIT);
    // Payment waits for the clip and its tail of 0.5 seconds, so a show that is stopped midway
    // earns nothing.
    co_await activity::PlayOut(clip, SOUND_TAIL, [this] {
        activity::Pay(*this, C::STAGEROOM_ENERGY, ENERGY_MIN, ENERGY_END);
        StartCoroutine(StopSequence());
    });
}

// Hands back the black-out's own task instead of being a coroutine itself; its callback captures
// only the room, so no local variable has to outlive the call.
engine::Task StageRoom::StopSequence() {
    return activity::BlackOut(
        imageFade, SHOW_WAIT,
        [this] {
            if (piano) piano->SetActive(false);
            if (Character* pet = Character::instance) {
                pet->PlayAnimation(C::IDLE);
                pet->StopCharacterSound();
                pet->transform().localPosition = startingPosition;
                pet->transform().localEulerAngles = startingRotation;
            }
            if (AudioManager::instance) AudioManager::instance->PlaySound();
            // Cleared last, once the pet is idle and back in its place, so the next show cannot
            // begin from the piano seat.
            showing_ = false;
        },
        STOP_WAIT);
}

void StageRoom::OnButton_FurnitureButton() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_FurnitureUpgrade();
}

void StageRoom::OnFurnitureWindow(bool open) {
    // Opening the furniture window ends a show, and also any other activity that keeps the pet
    // from being idle.
    if (open && ((Character::instance && !Character::instance->IsIdle()) || showing_)) Stop();
    for (engine::GameObject* button : {buttonDance, buttonInstrument, buttonWardrobe, buttonInstruments})
        if (button) button->SetActive(!open);
    if (open && instrumentPicker) SlidingPanel::Show(instrumentPicker, false);
}

void StageRoom::OnButton_Wardrobe() {
    if (!IsGrownUp()) return;
    if (activity::Sleeping()) {
        RoomHud::ShowMessage(activity::WAKE_ME_UP);
        return;
    }
    // The name must be saved before the load, while this room is still the active scene.
    engine::Prefs::SetString(C::PREVIOUS_LOADED_SCENE, engine().scenes().activeSceneName());
    engine().scenes().LoadScene(C::WARDROBE);
}

void StageRoom::OnButton_Instruments() {
    if (instrumentPicker) SlidingPanel::Show(instrumentPicker, true);
}

void StageRoom::OnButton_CloseInstruments() {
    if (instrumentPicker) SlidingPanel::Show(instrumentPicker, false);
}

void StageRoom::OnButton_Perform(const std::string& handler) {
    // The picker closes so the child sees the show (or the purchase question) at once.
    OnButton_CloseInstruments();
    // The grown-up's own piano handler only plays the tune; on the stage it sits at the piano.
    if (handler == "On_Piano" && IsGrownUp()) {
        OnButton_Piano();
        return;
    }
    if (CharacterController* pet = Performer()) pet->Perform(handler);
}

}  // namespace game
