/*
 * Adds the grown-up's behaviour to CharacterController: the base class reads the touches and calls
 * OnScreenTouched() and OnZoneTapped(), and this class answers with reactions, an idle timer,
 * costumes and a blended mouth layer. Touch reactions and needs start only from the idle state.
 * The energies that decide which need is shown are read from the preferences at that moment, so
 * nothing has to be kept in step with the HUD.
 */
#include "game/characters/Character.h"

#include <vector>

#include "engine/storage/Prefs.h"
#include "game/characters/SoundName.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/frame/Rooms.h"
#include "game/progression/XpLevel.h"
#include "game/shop/WardrobeGroups.h"

namespace game {

Character* Character::instance = nullptr;

void Character::Start() {
    // Comes before StartCommon(), so it runs even when the baby is the current pet and this object
    // is about to be switched off.
    BindInstance(instance);
    actionTimeout = 7.0f;
    if (!StartCommon(true)) return;
    // The wardrobe puts the saved costume back on; until then the pet wears none.
    UndressCostume();
    using engine::Prefs;
    // A well-rested pet with a nearly empty bathroom value heads for the toilet on entering: 95
    // and 5 trigger it, while exactly 90 or exactly 10 does not.
    if (!Rooms::Has(sceneName, &Room::petSleepsHere) && Prefs::GetFloat(Constants::BEDROOM_ENERGY) > 90 &&
        Prefs::GetFloat(Constants::BATHROOM_ENERGY) < 10)
        PlayAnimation(Constants::TOILET);
}

void Character::Update() {
    sinceLastInteraction += time().deltaTime;
    // The timeout becomes 17 even if the check found no need to show. A touch clears the timer but
    // does not bring the 7 seconds back; only Start() sets those.
    if (sinceLastInteraction >= actionTimeout) {
        ShowNeed();
        actionTimeout = 17.0f;
        sinceLastInteraction = 0.0f;
    }
    CharacterController::Update();
}

void Character::OnScreenTouched() {
    // Any touch anywhere counts, as long as touches reach the character at all.
    sinceLastInteraction = 0.0f;
}

void Character::ShowNeed() {
    using engine::Prefs;
    if (!IsIdle() || Prefs::GetInt(Constants::IS_SLEEPING) == 1 ||
        Rooms::Has(sceneName, &Room::petSleepsHere))
        return;
    std::vector<const char*> needs;
    if (Prefs::GetFloat(Constants::KITCHENROOM_ENERGY) < 30) needs.push_back(Constants::HUNGRY);
    if (Prefs::GetFloat(Constants::LIVINGROOM_ENERGY) < 30) needs.push_back(Constants::WANT_TO_PLAY);
    if (Prefs::GetFloat(Constants::BATHROOM_ENERGY) < 30) needs.push_back(Constants::TOILET);
    if (Prefs::GetFloat(Constants::BEDROOM_ENERGY) < 30) {
        // Low bedroom energy adds two entries, so with all four values under 30 the list holds
        // five and sleepiness fills two of them.
        needs.push_back(Constants::YAWN);
        needs.push_back(Constants::SLEEPING_IDLE);
    }
    if (needs.empty()) return;
    PlayAnimation(needs[static_cast<size_t>(engine().random().Range(0, static_cast<int>(needs.size())))]);
}

void Character::PlayAnimation(const std::string& animation) {
    StopCharacterSound();
    CharacterController::PlayAnimation(animation);
}

void Character::OnZoneTapped(const std::string& zone) {
    if (ZoneBlocked(zone)) return;
    if (zone == "Head") {
        CountHeadTap(Constants::SHORT_HEAD_PUNCH, &SharedClips::shortHeadPunch, Constants::SWOON,
                     &SharedClips::swoon);
    } else if (zone == "Tummy") {
        if (IsIdle()) React(Constants::SHORT_STOMACH_PUNCH, &SharedClips::shortStomachPunch);
    } else if (zone == "Feet") {
        if (IsIdle()) React(Constants::LEGS_PUNCH, &SharedClips::legsPunch);
    }
    if (zone != "Chest" || !canHitCharacter) return;
    // The gate closes before the idle check, so a chest tap uses it up even when the pet is busy.
    // The base Update() works it out afresh on its next run.
    canHitCharacter = false;
    if (!IsIdle()) return;
    React(Constants::PAMPERING, &SharedClips::pamperingGrownUp);
    // Only the cuddle pays: living-room energy and one experience point.
    RoomHud::AddEnergy(Constants::LIVINGROOM_ENERGY, 2.0f);
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(1);
}

void Character::DressCostume(const std::string& costume) {
    // The fairy costume is made of two objects and the others of one, so everything goes off first
    // and no wings are left behind a new dress.
    UndressCostume();
    auto show = [](engine::GameObject* part) {
        if (part) part->SetActive(true);
    };
    if (costume == WardrobeGroups::FAIRY_COSTUME) {
        show(costumeFairyDress);
        show(costumeFairyWings);
    } else if (costume == WardrobeGroups::DIVA) {
        show(costumeDiva);
    } else if (costume == WardrobeGroups::PRINCESS) {
        show(costumePrincess);
    }
}

void Character::UndressCostume() {
    for (engine::GameObject* part : {costumeFairyWings, costumeFairyDress, costumeDiva, costumePrincess})
        if (part) part->SetActive(false);
}

void Character::ChangeLayerState(bool active) {
    // Two blends running together would write different weights to the same layer in one frame, so
    // the old one has to end first.
    if (changeLayerStateCoroutine) StopCoroutine(changeLayerStateCoroutine);
    changeLayerStateCoroutine = StartCoroutine(BlendOverlay(active));
}

engine::Task Character::BlendOverlay(bool active) {
    if (!anim) co_return;
    if (active) {
        // Steps of 0.05 take about twenty frames, so the blend's duration follows the frame rate.
        // Adding 0.05 repeatedly is not exact in floating point, which is why the final weight is
        // set outright after the loop.
        for (float weight = 0.0f; weight <= 1.0f; weight += OVERLAY_BLEND_STEP) {
            co_await engine::WaitForEndOfFrame();
            anim->SetLayerWeight(OVERLAY_LAYER, weight);
        }
        anim->SetLayerWeight(OVERLAY_LAYER, 1.0f);
    } else {
        // Starts from the weight the layer has now, so a blend-in that was cut short at 0.4 fades
        // out from there without a jump.
        for (float weight = anim->GetLayerWeight(OVERLAY_LAYER); weight >= 0.0f;
             weight -= OVERLAY_BLEND_STEP) {
            co_await engine::WaitForEndOfFrame();
            anim->SetLayerWeight(OVERLAY_LAYER, weight);
        }
        anim->SetLayerWeight(OVERLAY_LAYER, 0.0f);
    }
    changeLayerStateCoroutine = {};
}

bool Character::LoopsSound(const std::string& clipName) const {
    return IsSoundNamed(clipName, "Sleep");
}

}  // namespace game
