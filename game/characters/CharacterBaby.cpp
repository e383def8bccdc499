/*
 * Gives the baby its own reactions on top of CharacterController, which finds the touched zone and
 * calls OnZoneTapped(). A tap on the bubbles goes out through a callback, while the body zones
 * play a reaction only when the baby is idle.
 */
#include "game/characters/CharacterBaby.h"

#include "engine/scene/GameObject.h"
#include "game/characters/SoundName.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/frame/Rooms.h"
#include "game/progression/XpLevel.h"

namespace game {

CharacterBaby* CharacterBaby::instance = nullptr;

void CharacterBaby::Start() {
    BindInstance(instance);
    DefineOperation("SplashWater", [this] { SplashWater(); });
    if (!StartCommon(false)) return;
    // The box is only ever switched off here; in a room with the flag it keeps the state it was
    // built with.
    if (!Rooms::Has(sceneName, &Room::babyBubbles) && bubblesBox) bubblesBox->SetActive(false);
}

void CharacterBaby::SplashWater() {
    PlayCharacterSound(SharedClip(&SharedClips::splashing));
}

void CharacterBaby::OnZoneTapped(const std::string& zone) {
    if (ZoneBlocked(zone)) return;
    if (zone == "Bubbles") {  // the bubbles have their own conditions, busy baby or not
        // The callback is empty while no room has set it, and calling an empty std::function would
        // throw.
        if (onBubblesTouched) onBubblesTouched();
        return;
    }
    if (zone == "Head") {
        CountHeadTap(Constants::PUNCH_HEAD, &SharedClips::punchHead, Constants::FALLING_ANGRY,
                     &SharedClips::fallingAngry);
    } else if (zone == "Tummy") {
        if (IsIdle()) React(Constants::TICKLING, &SharedClips::tickling);
    } else if (zone == "Chest") {
        // Returning here keeps energy and experience from being paid for a cuddle that never
        // played.
        if (!IsIdle()) return;
        React(Constants::PAMPERING, &SharedClips::pamperingBaby);
        RoomHud::AddEnergy(Constants::LIVINGROOM_ENERGY, 2.0f);
        if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(1);
    } else if (zone == "Feet") {
        if (IsIdle()) React(Constants::FEET_JUMP, &SharedClips::feet);
    }
}

bool CharacterBaby::LoopsSound(const std::string& clipName) const {
    return IsSoundNamed(clipName, "SleepBaby") || IsSoundNamed(clipName, "babySleep");
}

}  // namespace game
