/*
 * Switches the bedroom between awake and asleep. OnButton_Sleep flips the state through SetDark
 * and PutToBed, while FallAsleep adds the snore, the symbols and the Sleeping routine that pays
 * energy. Start uses the same helpers to bring back the saved state at once, without fades. The
 * sleeping handle ties the two directions together, because the routine has no end of its own and
 * waking must stop it.
 */
#include "game/rooms/bedroom/BedRoom.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/progression/XpLevel.h"
#include "game/rooms/RoomActivity.h"
#include "game/rooms/RoomFurniture.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

using engine::Prefs;
using C = Constants;

namespace {

constexpr engine::Color NIGHT{0.0f, 19.0f / 255.0f, 38.0f / 255.0f, 1.0f};

}  // namespace

void BedRoom::Start() {
    RoomController::Start();
    RoomActivity::SetActive(buttonWardrobe, IsGrownUp());
    RoomActivity::BindFurnitureButton(*this, [this] { OnButton_FurnitureButton(); });
    RoomFurniture::Wire(*this);
    // The night colour is fully opaque and SetDark changes only the alpha, so the colour has to be
    // set first or the room would stay covered.
    if (dark) dark->color = NIGHT;
    SetDark(0.0f, false);
    if (!RoomActivity::IsSleeping()) {
        isSleep = false;
        // Also needed when awake: it hides the quilt and records where the pet stands.
        PutToBed(false);
    } else {
        SetDark(DARK_ALPHA, false);
        FallAsleep(0.0f);
    }
    ShowSwitch();
}

void BedRoom::ShowSwitch() {
    if (switchImage) switchImage->sprite = isSleep ? spriteLightOff : spriteLightOn;
}

CharacterController* BedRoom::ActivePet() {
    if (IsGrownUp()) return Character::instance;
    return CharacterBaby::instance;
}

void BedRoom::SetDark(float alpha, bool fade) {
    if (!dark) return;
    // A fade still running from the last switch would keep changing the alpha and undo the new
    // value.
    engine::Tween::KillTweensOf(*dark);
    if (fade)
        engine::Tween::Fade(*dark, alpha, FADE_SECONDS);
    else
        dark->color = dark->color.WithAlpha(alpha);
}

void BedRoom::FallAsleep(float snoreDelay) {
    if (ZZZParticles) ZZZParticles->Play();
    // A second routine beside the first would pay the energy twice per tick.
    if (sleeping) StopCoroutine(sleeping);
    sleeping = StartCoroutine(Sleeping());
    if (CharacterController* pet = ActivePet()) {
        if (pet->anim) pet->anim->SetBool(C::SLEEP, true);
        if (AudioManager::instance) {
            const SharedClips& clips = AudioManager::instance->clips;
            pet->PlayCharacterSound(IsGrownUp() ? clips.sleep.get() : clips.babySleep.get(), snoreDelay);
        }
    }
    PutToBed(true);
    isSleep = true;
}

void BedRoom::PutToBed(bool asleep) {
    if (bedFront) {
        // The scene's own order is noted once, before it is overwritten; noted later, it could be
        // the raised sleeping order and waking would not restore it.
        if (!quiltOrderKnown_) quiltOrder_ = bedFront->sortingOrder;
        quiltOrderKnown_ = true;
        bedFront->sortingOrder = asleep ? QUILT_OVER_PET : quiltOrder_;
        bedFront->gameObject().SetActive(asleep);  // awake, the chosen bed stands uncovered
    }
    CharacterController* pet = ActivePet();
    engine::Transform* spot = IsGrownUp() ? bedSpotGrownUp : bedSpotBaby;
    if (!pet) return;
    engine::Transform& body = pet->transform();
    // The first call comes from Start, before this room has moved the pet, so the position kept
    // here is the standing one. Read again later, it could be the bed.
    if (!standSpotKnown_) {
        standSpot_ = body.position();
        standSpotKnown_ = true;
    }
    // Without a bed spot the pet stays at its standing place at full size, even asleep.
    const bool inBed = asleep && spot;
    body.SetPosition(inBed ? spot->position() : standSpot_);
    body.localScale = inBed ? spot->localScale : engine::Vector3{1, 1, 1};
}

void BedRoom::OnButton_Sleep() {
    // The switch does nothing, not even click, while the furniture window or a level panel is up.
    if (RoomActivity::FurnitureWindowOpen(*this) || RoomActivity::LevelPanelsShowing(*this)) return;
    if (Prefs::GetInt(C::SOUND) == 1 && audioSource && AudioManager::instance)
        audioSource->PlayOneShot(AudioManager::instance->clips.lightSwitch);
    if (isSleep) {
        SetDark(0.0f, true);
        if (ZZZParticles) ZZZParticles->Stop();
        if (sleeping) StopCoroutine(sleeping);
        sleeping = {};
        if (CharacterController* pet = ActivePet()) {
            if (pet->anim) pet->anim->SetBool(C::SLEEP, false);
            pet->StopCharacterSound();
        }
        PutToBed(false);
        Prefs::SetInt(C::IS_SLEEPING, 0);
        isSleep = false;
    } else {
        SetDark(DARK_ALPHA, true);
        // The grown-up's snore waits 0.3 s after the switch; the baby's starts at once, as does
        // either pet's when Start restores a sleep.
        FallAsleep(IsGrownUp() ? GROWN_UP_SNORE_DELAY : 0.0f);
        Prefs::SetInt(C::IS_SLEEPING, 1);
    }
    ShowSwitch();
}

// The wait comes first, so a sleep shorter than 7 s pays nothing. Energy comes at 7, 14 and 21 s,
// experience at 7 and 21 s. A new sleep starts the count again.
engine::Task BedRoom::Sleeping() {
    bool experience = true;
    while (true) {
        co_await engine::WaitForSeconds(TICK_SECONDS);
        if (UIButtonHandler* hud = RoomActivity::Hud(*this))
            hud->AddEnergy(C::BEDROOM_ENERGY, RoomActivity::RoomButton(*this, *hud),
                           static_cast<float>(engine().random().Range(TICK_ENERGY_MIN, TICK_ENERGY_END)));
        if (experience && XpLevel::instance) XpLevel::instance->IncreaseXpValue(1);
        experience = !experience;
    }
}

void BedRoom::OnButton_Wardrobe() {
    RoomActivity::OpenWardrobe(*this);
}

void BedRoom::OnButton_FurnitureButton() {
    // Read before the toggle: a window that is open now is about to close, so the wardrobe button
    // comes back for the grown-up, and it is hidden when the window is about to open.
    RoomActivity::SetActive(buttonWardrobe, RoomActivity::FurnitureWindowOpen(*this) && IsGrownUp());
    RoomActivity::ToggleFurnitureWindow(*this);
}

}  // namespace game
