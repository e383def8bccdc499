/*
 * Holds the rules that room activities share: when to refuse, what a toy pays, and how the
 * wardrobe and the furniture window are opened. The methods keep no state of their own; they read
 * Prefs and reach the interface through Hud, and without one they show no message.
 * RefusedWhileAsleep and Refused both answer and put up the message, so a caller only has to stop
 * when one returns true.
 */
#include "game/rooms/RoomActivity.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Rooms.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/furniture/FurnitureUtils.h"

namespace game {

using engine::Prefs;
using C = Constants;

UIButtonHandler* RoomActivity::Hud(const engine::Component& owner) {
    if (UIButtonHandler::instance) return UIButtonHandler::instance;
    return owner.engine().FindObjectOfType<UIButtonHandler>();
}

engine::GameObject* RoomActivity::RoomButton(const engine::Component& owner, UIButtonHandler& hud) {
    const Room* room = Rooms::Find(owner.engine().scenes().activeSceneName());
    if (!room || !room->onStrip()) return nullptr;
    // ButtonField gives a pointer to a member of UIButtonHandler, or null; hud.*field then reads
    // that button from this hud.
    const auto field = UIButtonHandler::ButtonField(room->hudButton);
    return field ? hud.*field : nullptr;
}

bool RoomActivity::IsSleeping() {
    return Prefs::GetInt(C::IS_SLEEPING) == 1;
}

void RoomActivity::Refuse(const engine::Component& owner, const std::string& message) {
    if (UIButtonHandler* hud = Hud(owner)) hud->ShowItemPurchasePanel("", false, message);
}

bool RoomActivity::RefusedWhileAsleep(const engine::Component& owner) {
    if (!IsSleeping()) return false;
    Refuse(owner, UIButtonHandler::WAKE_ME_UP);
    return true;
}

bool RoomActivity::Refused(const engine::Component& owner, const char* energy) {
    // Sleep is checked first, so a sleeper with plenty of energy gets one message, the wake-up
    // one.
    if (RefusedWhileAsleep(owner)) return true;
    // Play is allowed only below PAYING_ENERGY; a value equal to it is already refused.
    if (Prefs::GetFloat(energy) < PAYING_ENERGY) return false;
    Refuse(owner, CANT_PLAY);
    return true;
}

bool RoomActivity::LevelPanelsShowing(const engine::Component& owner) {
    const UIButtonHandler* hud = Hud(owner);
    if (!hud) return false;
    // activeInHierarchy also counts the parents: a panel under a switched-off one is not showing.
    auto showing = [](const engine::GameObject* panel) { return panel && panel->activeInHierarchy(); };
    return showing(hud->levelCompletedPanel) || showing(hud->xpLevelPanel);
}

void RoomActivity::PayToy(const engine::Component& owner, const char* energy) {
    engine::Random& random = owner.engine().random();
    // The energy is read before AddEnergy below, so the reward depends on the level the toy found,
    // not the one it leaves.
    if (Prefs::GetFloat(energy) < PAYING_ENERGY) {
        if (Wallet::instance) Wallet::instance->IncreaseCoins(TOY_COINS, Wallet::instance->coinStartPosition);
        if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(random.Range(TOY_XP_MIN, TOY_XP_END));
    }
    const auto amount = static_cast<float>(random.Range(TOY_ENERGY_MIN, TOY_ENERGY_END));
    UIButtonHandler* hud = Hud(owner);
    if (!hud) return;
    hud->AddEnergy(energy, RoomButton(owner, *hud), amount);
}

void RoomActivity::OpenWardrobe(const engine::Component& owner) {
    if (!IsGrownUp()) return;
    if (RefusedWhileAsleep(owner)) return;
    engine::SceneManager& scenes = owner.engine().scenes();
    // Stored before the load is asked for, while the room is still the active scene.
    Prefs::SetString(C::PREVIOUS_LOADED_SCENE, scenes.activeSceneName());
    scenes.LoadScene(C::WARDROBE);
}

void RoomActivity::BindFurnitureButton(const engine::Component& owner, std::function<void()> handler) {
    UIButtonHandler* hud = Hud(owner);
    if (!hud) return;
    auto rebind = [&handler](engine::Button* button) {
        if (!button) return;
        // Old listeners go first, so binding again leaves one handler on the button instead of
        // two.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(handler);
    };
    if (hud->furnitureButton) rebind(hud->furnitureButton->GetComponent<engine::Button>());
    if (FurnitureUtils::instance) rebind(FurnitureUtils::instance->backButton);
}

void RoomActivity::ToggleFurnitureWindow(const engine::Component& owner) {
    if (UIButtonHandler* hud = Hud(owner)) hud->OnButton_FurnitureUpgrade();
}

bool RoomActivity::FurnitureWindowOpen(const engine::Component& owner) {
    const UIButtonHandler* hud = Hud(owner);
    return hud && hud->isFurnitureUpgradeWindowOpen;
}

}  // namespace game
