/*
 * Creates the round buttons for free coins, furniture and fart, and carries out the last two. The
 * furniture button works as a two-way switch kept in isFurnitureUpgradeWindowOpen: opening hides
 * the HUD's button panel, the room's own buttons and, outside the bedroom, the pet, and closing
 * brings them back. Whatever touches the pet first asks IsGrownUp whether the adult or the baby is
 * meant. Both are reached through instance pointers that may be null.
 */
#include "game/ui/hud/SideButtons.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Rooms.h"
#include "game/frame/SceneKit.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/furniture/FurnitureUtils.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::Prefs;
using engine::ui::Anchors;
using C = Constants;

namespace {

// Shows or hides the pet that matches the experience.
void ShowCharacter(bool show) {
    // The casts give both branches one common type, which the conditional operator needs. If the
    // matching pet is not in the room, nothing is shown or hidden.
    engine::Component* pet = IsGrownUp() ? static_cast<engine::Component*>(Character::instance)
                                         : static_cast<engine::Component*>(CharacterBaby::instance);
    if (pet) pet->gameObject().SetActive(show);
}

// The room's own buttons make way for the window, so they do not cover the room being decorated.
void ShowRoomButtons(UIButtonHandler& hud, bool show) {
    // The kitchen's buttons are switched through the HUD, the others by the name of their canvas,
    // so a room's buttons need that canvas name to be hidden along with the rest.
    hud.ShowKitchenButtons(show);
    for (engine::GameObject* canvas : hud.gameObject().scene().FindAll(ROOM_BUTTONS_CANVAS, true))
        canvas->SetActive(show);
}

}  // namespace

void SideButtons::Build(engine::GameObject& buttons, UIButtonHandler& hud) {
    engine::ui::CreateButton(buttons, "buttonFreeCoins", hud::Art("ui/hud/free_coins"), Anchors::TopLeft(),
                             hud::HUD_BUTTON, {24, -200}, [&hud] { hud.OnButton_FreeCoins(); });
    // Leaves 40 units of space over the room strip and keeps the furniture and fart buttons at one
    // height.
    const float aboveStrip = hud::STRIP_HEIGHT + 40;
    hud.furnitureButton = &engine::ui::CreateButton(buttons, "furnitureButton", hud::Art("ui/hud/furniture"),
                                                    Anchors::BottomLeft(), hud::HUD_BUTTON, {24, aboveStrip},
                                                    [&hud] { hud.OnButton_FurnitureUpgrade(); })
                               .gameObject();
    engine::ui::CreateButton(buttons, "buttonFart", hud::Art("ui/hud/fart"), Anchors::BottomRight(),
                             hud::HUD_BUTTON, {-24, aboveStrip}, [&hud] { hud.OnButton_Fart(); });
}

void SideButtons::Fart(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    // Asked before the pet is chosen, so neither the adult nor the baby plays its reaction while
    // asleep.
    if (Prefs::GetInt(C::IS_SLEEPING) == 1) {
        hud.ShowItemPurchasePanel("", false, UIButtonHandler::WAKE_ME_UP);
        return;
    }
    // The pet on screen breaks wind: a button that does nothing for the baby would look broken.
    if (IsGrownUp()) {
        if (Character::instance) Character::instance->On_Fart();
    } else if (CharacterBaby::instance) {
        CharacterBaby::instance->On_Fart();
    }
}

void SideButtons::ToggleFurnitureWindow(UIButtonHandler& hud) {
    engine::GameObject* panel = hud.furnitureUpgradeWindowPanel;
    // Runs on opening and closing alike, so a preview does not outlast the window or carry over
    // into the next visit.
    if (FurnitureUtils::instance) FurnitureUtils::instance->EndPreview();
    hud.PlayButtonSound();
    // In the bedroom the pet stays in view, in bed or beside it.
    const bool petStays = Rooms::Has(hud.engine().scenes().activeSceneName(), &Room::petSleepsHere);
    // The closing branch is also taken while the microphone, settings or potion cabinet is in use.
    // A press then leaves the window shut instead of opening it on top of them.
    if (hud.isMicrophoneEnabled || hud.isSettingsOpen || hud.isFurnitureUpgradeWindowOpen ||
        hud.isPotionCabinetOpen) {
        if (panel) panel->SetActive(false);
        if (hud.UIButtons_Panel) hud.UIButtons_Panel->SetActive(true);
        hud.isFurnitureUpgradeWindowOpen = false;
        ShowRoomButtons(hud, true);
        // The window is already closed and the buttons are back by now; only showing the pet and
        // the celebration are skipped.
        if (Prefs::GetInt(C::IS_SLEEPING) == 1) return;  // the sleeping pet stays in bed
        ShowCharacter(true);
        // The adult celebrates only after a purchase during this visit, and not in the bedroom,
        // where the pet may have been in view all along. The animation plays even if there is no
        // audio manager for the sound.
        if (IsGrownUp() && hud.isAnythingBought && !petStays && Character::instance) {
            Character::instance->PlayAnimation(C::HAPPINES);
            if (AudioManager::instance)
                Character::instance->PlayCharacterSound(AudioManager::instance->clips.happines);
        }
        return;
    }
    // Reset at each opening, so an earlier purchase does not set off the celebration when this
    // visit ends without one.
    hud.isAnythingBought = false;
    if (panel) panel->SetActive(true);
    if (hud.UIButtons_Panel) hud.UIButtons_Panel->SetActive(false);
    hud.isFurnitureUpgradeWindowOpen = true;
    ShowRoomButtons(hud, false);
    if (!petStays) ShowCharacter(false);
}

}  // namespace game
