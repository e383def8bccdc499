/*
 * Builds the potion shelf and applies potions to the pet's stored energies. A use runs in a fixed
 * order: ownership, then need, then the energy is added and the ownership key deleted, so a
 * refused potion is kept. The functions hold no state of their own; the open flags and button
 * pointers live in the HUD, and ownership lives in Prefs. Build comes before Toggle, which works
 * on the panel pointer Build stores.
 */
#include "game/ui/hud/PotionCabinet.h"

#include <algorithm>

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/Messages.h"
#include "game/frame/Rooms.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"
#include "game/ui/hud/RoomStrip.h"

namespace game {

using engine::GameObject;
using engine::Prefs;
using engine::ui::Anchors;
using C = Constants;

namespace {

constexpr float POTION_NEED = 90.0f;  // a potion works only on an energy at or below this
constexpr float POTION_AMOUNT = 100.0f;
constexpr int POTION_XP = 10;
constexpr int MAX_POTION_XP = 15;

float Stored(const std::string& energy) {
    return EnergyHandler::StoredEnergy(energy);
}

// Click, then the purchase question for an unowned potion; true when the potion may be used.
bool PotionReady(UIButtonHandler& hud, const char* potion) {
    hud.PlayButtonSound();
    if (hud.IsBought(potion)) return true;
    hud.ShowItemPurchasePanel(potion, true, "");
    return false;
}

// A potion is used up: experience, and it must be bought again.
void UsePotion(UIButtonHandler& hud, const char* potion, int experience) {
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(experience);
    // This is the key PurchasePanel::ItemPurchased writes. Ownership is judged by the key's
    // presence, so it has to be deleted, not set to 0, and the locks are refreshed only after
    // that.
    Prefs::DeleteKey(std::string(potion) + UIButtonHandler::UNLOCKED_SUFFIX);
    hud.RemoveLocks();
}

// One energy's potion: refused while the energy is above the need, else fills it.
void UseOne(UIButtonHandler& hud, const char* potion, const char* energy, const char* notNeeded) {
    // The limit itself still counts as need: a stored 90 is filled, 90.5 is refused and the potion
    // stays owned.
    if (Stored(energy) > POTION_NEED) {
        hud.ShowItemPurchasePanel("", false, Messages::Format(notNeeded, {hud.CharacterName()}));
        return;
    }
    // The button is only where the gauge is animated; without a strip the call passes null.
    hud.AddEnergy(energy, hud.roomStrip ? hud.roomStrip->ButtonOf(energy) : nullptr, POTION_AMOUNT);
    UsePotion(hud, potion, POTION_XP);
}

}  // namespace

void PotionCabinet::Build(GameObject& buttons, GameObject& canvas, UIButtonHandler& hud) {
    engine::ui::CreateButton(buttons, "buttonPotionCabinet", hud::Art("ui/hud/potions"), Anchors::TopLeft(),
                             hud::HUD_BUTTON, {24, -370}, [&hud] { hud.OnButton_PotionCabinet(); });
    GameObject& cabinet = hud::Panel(canvas, "potionCabinet", "Potions", {860, 560});
    struct Potion {
        GameObject* UIButtonHandler::*field;
        const char* name;
        const char* art;
        float x;
        void (UIButtonHandler::*action)();
    };
    // Each row ties a HUD pointer field to its button and click handler through member pointers,
    // so another potion needs a row here and the matching HUD members.
    const Potion potions[] = {
        {&UIButtonHandler::potionHungryButton, "potionHungryButton", "potion_hungry", -250,
         &UIButtonHandler::OnButton_PotionHungry},
        {&UIButtonHandler::potionEnergyButton, "potionEnergyButton", "potion_energy", 0,
         &UIButtonHandler::OnButton_PotionEnergy},
        {&UIButtonHandler::potionMaxButton, "potionMaxButton", "potion_max", 250,
         &UIButtonHandler::OnButton_PotionMax},
    };
    for (const Potion& potion : potions) {
        auto& button = engine::ui::CreateButton(hud::CardOf(cabinet), potion.name,
                                                hud::Art(std::string("ui/potions/") + potion.art),
                                                Anchors::Center(), {200, 200}, {potion.x, -60},
                                                [&hud, action = potion.action] { (hud.*action)(); });
        // PurchasePanel::FillList finds this image by the name "Lock", so the name must stay the
        // same in both places.
        engine::ui::CreateImage(button.gameObject(), "Lock", hud::Art("ui/hud/lock"), Anchors::BottomRight(),
                                {90, 90}, {10, -10})
            .raycastTarget = false;
        hud.*(potion.field) = &button.gameObject();
    }
    engine::ui::CreateButton(hud::CardOf(cabinet), "buttonClosePotionCabinet", hud::Art("ui/hud/close"),
                             Anchors::TopRight(), hud::HUD_BUTTON, {20, 20},
                             [&hud] { hud.OnButton_PotionCabinet(); });
    hud.potionCabinet = &cabinet;
}

void PotionCabinet::Toggle(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    const bool busy = hud.isMicrophoneEnabled || hud.isSettingsOpen || hud.isFurnitureUpgradeWindowOpen ||
                      hud.isPotionCabinetOpen || hud.isPurchaseItemPanelOpen;
    if (busy) {
        // An open cabinet can be closed whatever else is open; the other flags only stop it from
        // opening.
        if (!hud.isPotionCabinetOpen) return;
        UIButtonHandler::SetPanel(hud.potionCabinet, hud.isPotionCabinetOpen, false);
        hud.ShowKitchenButtons(true);
        return;
    }
    UIButtonHandler::SetPanel(hud.potionCabinet, hud.isPotionCabinetOpen, true);
    hud.ShowKitchenButtons(false);
}

void PotionCabinet::UseHungry(UIButtonHandler& hud) {
    // The microphone is tested before PotionReady, so while it is on a tap gives neither the click
    // sound nor a purchase question.
    if (hud.isMicrophoneEnabled || !PotionReady(hud, C::POTION_HUNGRY)) return;
    UseOne(hud, C::POTION_HUNGRY, C::KITCHENROOM_ENERGY, "potion.notHungry");
}

void PotionCabinet::UseEnergy(UIButtonHandler& hud) {
    if (!PotionReady(hud, C::POTION_ENERGY)) return;
    UseOne(hud, C::POTION_ENERGY, C::BEDROOM_ENERGY, "potion.notTired");
}

void PotionCabinet::UseMax(UIButtonHandler& hud) {
    if (!PotionReady(hud, C::POTION_MAX)) return;
    const auto energies = Rooms::Energies();
    // One energy in need is enough: 95, 95 and 40 lets the potion work, while 95, 95 and 95
    // refuses it and keeps it owned. An empty list is refused too.
    if (std::none_of(energies.begin(), energies.end(),
                     [](const std::string& e) { return Stored(e) <= POTION_NEED; })) {
        hud.ShowItemPurchasePanel("", false, Messages::Text("potion.energiesFull"));
        return;
    }
    // Once allowed, all energies get the amount, including those above the limit, and the potion
    // is used up once, after the loop.
    for (const std::string& energy : energies)
        hud.AddEnergy(energy, hud.roomStrip ? hud.roomStrip->ButtonOf(energy) : nullptr, POTION_AMOUNT);
    UsePotion(hud, C::POTION_MAX, MAX_POTION_XP);
}

}  // namespace game
