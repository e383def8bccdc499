/*
 * Runs the pet's visit to the toilet as timed coroutines. UseToilet picks the grown-up or the baby
 * sequence; both close the transition circle, move the pet to AWAY behind it, wait, and close the
 * circle again to hide the next change. The grown-up comes straight back with its rewards, while
 * the baby lands on the changing mat and stays there until CloseChangePampers. That second half
 * depends on the first: startPosition and startRotation, saved before the baby is moved, are what
 * CloseChanging puts back.
 */
#include "game/rooms/toilet/ToiletRoom.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/rooms/RoomRewards.h"
#include "game/rooms/TransitionCircle.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/wardrobe/WardrobeUtils.h"

namespace game {

using C = Constants;
using engine::Prefs;

ToiletRoom* ToiletRoom::instance = nullptr;

namespace {
// The role is a pointer to member, so the clip is looked up when the sound is needed; without an
// AudioManager the result is a null clip.
std::shared_ptr<engine::AudioClip> Shared(LazyClip SharedClips::*role) {
    return AudioManager::instance ? (AudioManager::instance->clips.*role).get() : nullptr;
}

// The two pets are unrelated pointer types to the conditional operator, so both are cast to their
// shared base.
CharacterController* Pet() {
    return IsGrownUp() ? static_cast<CharacterController*>(Character::instance)
                       : static_cast<CharacterController*>(CharacterBaby::instance);
}
}  // namespace

void ToiletRoom::Awake() {
    BindInstance(instance);
}

// Plays the opening half of a transition begun in the scene before, then decides how long the
// finger hint lives.
void ToiletRoom::Start() {
    if (bathroomTransitionCircle) bathroomTransitionCircle->SetColor(engine::Color::Black());
    if (Prefs::GetInt(C::STARTWITHTRANSITION) == 1) {
        if (bathroomTransitionCircle) bathroomTransitionCircle->SetTrigger(TransitionCircle::START_ON);
        // Cleared as soon as it is used, so the opening plays once for each time the flag is set.
        Prefs::SetInt(C::STARTWITHTRANSITION, 0);
    }
    // Counts from 0: stored values 0, 1 and 2 give the finger 5 seconds and store 1, 2 and 3; from
    // 3 on the delay is 0 and the finger goes at once.
    const int shown = Prefs::GetInt(DESTROYED_FINGER, 0);
    if (shown < FINGER_VISITS) {
        destroyTime = FINGER_SECONDS;
        Prefs::SetInt(DESTROYED_FINGER, shown + 1);
    } else {
        destroyTime = 0.0f;
    }
    if (fingerPointer) engine().Destroy(fingerPointer.get(), destroyTime);
}

// Ends the hint ahead of its timer when the toilet is used; the test covers a finger that has
// already gone.
void ToiletRoom::RemoveFinger() {
    if (fingerPointer) engine().Destroy(fingerPointer.get());
}

void ToiletRoom::Wipe() {
    if (bathroomTransitionCircle) bathroomTransitionCircle->SetTrigger(TransitionCircle::ON);
}

void ToiletRoom::ShowButtons(bool show) {
    if (buttonBathroom) buttonBathroom->SetActive(show);
    // Without a button of its own the room hides the HUD's.
    engine::GameObject* furniture = buttonFurnitureWindow;
    if (!furniture && UIButtonHandler::instance) furniture = UIButtonHandler::instance->furnitureButton;
    if (furniture) furniture->SetActive(show);
}

void ToiletRoom::UseToilet() {
    RemoveFinger();
    StartCoroutine(IsGrownUp() ? GrownUpToilet() : BabyToilet());
}

engine::Task ToiletRoom::GrownUpToilet() {
    Wipe();
    isInToilet = true;
    // The pet may move only once the circle has closed, or the player would see it jump.
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    // The pet is looked up afresh after each wait instead of being held across it.
    if (CharacterController* pet = Pet()) {
        // Must be read before the move to AWAY, otherwise the visit would end with the pet at x
        // 1000.
        startPosition = pet->transform().localPosition;
        startRotation = pet->transform().eulerAngles();
        ShowButtons(false);
        pet->transform().localPosition = AWAY;
        pet->PlayCharacterSound(Shared(&SharedClips::toilet));
    }
    co_await engine::WaitForSeconds(AWAY_SECONDS);
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterController* pet = Pet()) pet->transform().localPosition = startPosition;
    ShowButtons(true);
    RoomRewards::Energy(C::BATHROOM_ENERGY,
                        static_cast<float>(RoomRewards::Between(engine().random(), ENERGY_MIN, ENERGY_MAX)));
    RoomRewards::Experience(RoomRewards::Between(engine().random(), XP_MIN, XP_MAX));
    co_await engine::WaitForSeconds(SETTLE_SECONDS);
    // Falls a second after the rewards, so the flag covers the two closings plus 7 + 1 seconds.
    isInToilet = false;
}

// Same opening as the grown-up's visit, but it ends on the mat: no rewards are given and the
// buttons stay hidden, since CloseChanging does both later.
engine::Task ToiletRoom::BabyToilet() {
    Wipe();
    isInToilet = true;
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterBaby* baby = CharacterBaby::instance) {
        startPosition = baby->transform().localPosition;
        startRotation = baby->transform().eulerAngles();
        baby->transform().localPosition = AWAY;
        ShowButtons(false);
        baby->PlayCharacterSound(Shared(&SharedClips::babyToilet));
    }
    co_await engine::WaitForSeconds(AWAY_SECONDS);
    Wipe();
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterBaby* baby = CharacterBaby::instance) {
        engine::Transform& body = baby->transform();
        // Overwrites position, rotation and scale together; the saved start values are left
        // untouched for CloseChanging.
        body.localPosition = matPosition;
        body.localEulerAngles = matRotation;
        body.localScale = matScale;
        if (baby->anim) baby->anim->SetTrigger(C::CHANGING_IDLE);
    }
    if (pillows) pillows->SetActive(false);
    if (diaperChangeRoomBackground) diaperChangeRoomBackground->SetActive(true);
    isChangingDiaper = true;
    if (buttonsPampers) buttonsPampers->SetActive(true);
    co_await engine::WaitForSeconds(SETTLE_SECONDS);
    // From here isChangingDiaper alone marks the baby as busy.
    isInToilet = false;
}

// Only the sign of step counts: +1 asks the wardrobe for the next nappy, -1 for the previous one.
// Without a baby nothing happens, not even the sound.
void ToiletRoom::ChangePampers(int step) {
    CharacterBaby* baby = CharacterBaby::instance;
    if (!baby) return;
    baby->PlayCharacterSound(Shared(&SharedClips::changePampers));
    if (baby->anim) baby->anim->SetTrigger(C::CHANGING_DIAPERS);
    if (WardrobeUtils* wardrobe = WardrobeUtils::instance)
        step > 0 ? wardrobe->NextPampers() : wardrobe->PreviousPampers();
}

void ToiletRoom::NextChangePampers() {
    ChangePampers(+1);
}

void ToiletRoom::PreviousChangePampers() {
    ChangePampers(-1);
}

void ToiletRoom::CloseChangePampers() {
    StartCoroutine(CloseChanging());
}

engine::Task ToiletRoom::CloseChanging() {
    Wipe();
    // Coins and experience only while the bathroom energy is low, tested before the mat adds its own.
    if (RoomRewards::Stored(C::BATHROOM_ENERGY) < PAYING_ENERGY) {
        // Paid at a stored energy of 94, not at 95.
        RoomRewards::Coins(NAPPY_COINS);
        RoomRewards::Experience(RoomRewards::Between(engine().random(), XP_MIN, XP_MAX));
    }
    co_await engine::WaitForSeconds(TransitionCircle::CLOSE_SECONDS);
    if (CharacterBaby* baby = CharacterBaby::instance) {
        engine::Transform& body = baby->transform();
        // Undoes what BabyToilet set for the mat, under cover of the closed circle.
        body.localPosition = startPosition;
        body.localEulerAngles = startRotation;
        body.localScale = {1, 1, 1};
        baby->PlayAnimation(C::IDLE);
    }
    if (pillows) pillows->SetActive(true);
    if (diaperChangeRoomBackground) diaperChangeRoomBackground->SetActive(false);
    if (buttonsPampers) buttonsPampers->SetActive(false);
    ShowButtons(true);
    // Energy is given whatever the level was, unlike the coins and experience above.
    RoomRewards::Energy(C::BATHROOM_ENERGY, static_cast<float>(RoomRewards::Between(
                                                engine().random(), NAPPY_ENERGY_MIN, NAPPY_ENERGY_MAX)));
    co_await engine::WaitForSeconds(BACK_SECONDS);
    isInToilet = false;
    isChangingDiaper = false;
}

void ToiletRoom::OnButton_CloseToilet() {
    StartCoroutine(BackToBathroom());
}

// Sets the flag that Start reads in this room, then leaves DOOR_DELAY for the circle to close
// before the scene is replaced.
engine::Task ToiletRoom::BackToBathroom() {
    Prefs::SetInt(C::STARTWITHTRANSITION, 1);
    Wipe();
    co_await engine::WaitForSeconds(DOOR_DELAY);
    engine().scenes().LoadScene(C::BATHROOM);
}

void ToiletRoom::OnButton_FurnitureButton() {
    UIButtonHandler* hud = UIButtonHandler::instance;
    if (!hud) return;
    // Uses the window's state from before the HUD handler runs: an open window brings the bathroom
    // button back, a closed one hides it. Calling the handler first could turn this round.
    if (buttonBathroom) buttonBathroom->SetActive(hud->isFurnitureUpgradeWindowOpen);
    hud->OnButton_FurnitureUpgrade();
}

}  // namespace game
