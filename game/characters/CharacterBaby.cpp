#include "game/characters/CharacterBaby.h"

#include "engine/scene/GameObject.h"
#include "game/characters/SoundName.h"
#include "game/frame/Constants.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

CharacterBaby* CharacterBaby::instance = nullptr;

void CharacterBaby::Start() {
    BindInstance(instance);
    DefineOperation("SplashWater", [this] { SplashWater(); });
    if (!StartCommon(false)) return;
    if (sceneName != Constants::LIVINGROOM && bubblesBox) bubblesBox->SetActive(false);
}

void CharacterBaby::SplashWater() {
    PlayCharacterSound(SharedClip(&SharedClips::splashing));
}

void CharacterBaby::OnZoneTapped(const std::string& zone) {
    const bool purchaseOpen = UIButtonHandler::instance && UIButtonHandler::instance->isPurchaseItemPanelOpen;
    if (zone == "Head") {
        CountHeadTap(Constants::PUNCH_HEAD, &SharedClips::punchHead, Constants::FALLING_ANGRY,
                     &SharedClips::fallingAngry);
    } else if (zone == "Tummy") {
        if (IsIdle() && !purchaseOpen) React(Constants::TICKLING, &SharedClips::tickling);
    } else if (zone == "Chest") {
        if (!IsIdle() || purchaseOpen) return;
        React(Constants::PAMPERING, &SharedClips::pamperingBaby);
        if (UIButtonHandler::instance)
            UIButtonHandler::instance->AddEnergy(Constants::LIVINGROOM_ENERGY,
                                                 UIButtonHandler::instance->livingRoomButton, 2.0f);
        if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(1);
    } else if (zone == "Feet") {
        if (IsIdle()) React(Constants::FEET_JUMP, &SharedClips::feet);
    }
}

bool CharacterBaby::LoopsSound(const std::string& clipName) const {
    return IsSoundNamed(clipName, "SleepBaby") || IsSoundNamed(clipName, "babySleep");
}

}  // namespace game
