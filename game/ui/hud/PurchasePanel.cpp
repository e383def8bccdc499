#include "game/ui/hud/PurchasePanel.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/TouchGate.h"
#include "game/progression/Wallet.h"
#include "game/shop/PurchaseItems.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;
using engine::Prefs;
using engine::ui::Anchors;

void PurchasePanel::Build(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& panel = hud::Panel(canvas, "purchaseItemPanel", "", {860, 640});
    // The question leaves the pet in reach: a tap on the dim or the card (not on its buttons) still
    // reaches it, and the touch gate decides which zones wait for the answer.
    hud::Child(&panel, "Dim")->AddComponent<TouchThrough>();
    GameObject& card = hud::CardOf(panel);
    card.AddComponent<TouchThrough>();
    hud.purchaseItemPanelTitle = hud::Child(&card, "purchaseItemPanelTitle")->GetComponent<engine::Text>();
    hud.purchaseItemPanelYesButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelYesButton", hud::Art("ui/panels/button_yes"),
                                  Anchors::Bottom(), {200, 200}, {-150, 60});
    hud.purchaseItemPanelNoButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelNoButton", hud::Art("ui/panels/button_no"),
                                  Anchors::Bottom(), {200, 200}, {150, 60});
    hud.purchaseItemPanelOkButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelOkButton", hud::Art("ui/panels/button_ok"),
                                  Anchors::Bottom(), {200, 200}, {0, 60});
    hud.purchaseItemPanel = &panel;
}

void PurchasePanel::Show(UIButtonHandler& hud, const std::string& itemName, bool yesNo,
                         const std::string& message) {
    UIButtonHandler::SetPanel(hud.purchaseItemPanel, hud.isPurchaseItemPanelOpen, true);
    for (engine::Button* button : {hud.purchaseItemPanelYesButton, hud.purchaseItemPanelNoButton})
        if (button) button->gameObject().SetActive(yesNo);
    if (hud.purchaseItemPanelOkButton) hud.purchaseItemPanelOkButton->gameObject().SetActive(!yesNo);
    if (yesNo) {
        if (auto* no = hud.purchaseItemPanelNoButton) {
            no->onClick.RemoveAllListeners();
            no->onClick.AddListener([&hud] { hud.OnButton_PurchaseItemNO(); });
        }
        if (auto* yes = hud.purchaseItemPanelYesButton) {
            yes->onClick.RemoveAllListeners();
            yes->onClick.AddListener([&hud, itemName] {
                hud.PlayButtonSound();
                hud.Buy(itemName);
            });
        }
    } else if (auto* ok = hud.purchaseItemPanelOkButton) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([&hud] { hud.OnButton_PurchaseItemOK(); });
    }
    std::string title = "Do you want to buy " + UIButtonHandler::DisplayName(itemName) + " for " +
                        std::to_string(Price(hud, itemName));
    if (!yesNo && !message.empty()) title = message;
    if (hud.purchaseItemPanelTitle) hud.purchaseItemPanelTitle->SetText(title);
}

void PurchasePanel::Close(UIButtonHandler& hud) {
    UIButtonHandler::SetPanel(hud.purchaseItemPanel, hud.isPurchaseItemPanelOpen, false);
}

bool PurchasePanel::IsBought(const UIButtonHandler& hud, const std::string& itemName) {
    for (const Item& item : hud.itemList)
        if (item.name == itemName) return Prefs::HasKey(itemName + UIButtonHandler::UNLOCKED_SUFFIX);
    return true;  // not for sale here: free
}

int PurchasePanel::Price(const UIButtonHandler& hud, const std::string& itemName) {
    for (const Item& item : hud.itemList)
        if (item.name == itemName) return item.price;
    return 0;
}

void PurchasePanel::Buy(UIButtonHandler& hud, const std::string& itemName) {
    for (const Item& item : hud.itemList) {
        if (item.name != itemName) continue;
        const int balance =
            Wallet::instance ? Wallet::instance->GetAmount() : Prefs::GetInt(Constants::COINS);
        const std::string shown = UIButtonHandler::DisplayName(itemName);
        if (balance < item.price) {
            Show(hud, "", false, "You do not have enough money to buy " + shown);
            return;
        }
        Show(hud, "", false, "You successfully purchased " + shown);
        if (Wallet::instance)
            Wallet::instance->DecreaseCoins(item.price);
        else
            Prefs::SetInt(Constants::COINS, balance - item.price);
        ItemPurchased(hud, itemName);
        return;
    }
}

void PurchasePanel::ItemPurchased(UIButtonHandler& hud, const std::string& itemName) {
    Prefs::SetInt(itemName + UIButtonHandler::UNLOCKED_SUFFIX, 1);
    RemoveLocks(hud);
}

void PurchasePanel::RemoveLocks(UIButtonHandler& hud) {
    for (const Item& item : hud.itemList) {
        const bool owned = IsBought(hud, item.name);
        if (item.itemLock) item.itemLock->SetActive(!owned);
        if (!item.isRoomButton) continue;
        if (item.itemEnergyText) item.itemEnergyText->SetActive(owned);
        if (item.itemEnergyImg) item.itemEnergyImg->SetActive(owned);
    }
}

void PurchasePanel::FillList(UIButtonHandler& hud) {
    hud.itemList.clear();
    // The activities' buttons come with their rooms; the list (and so the ownership rule) holds already.
    for (const PurchaseItem* row : PurchaseItems::In(hud.engine().scenes().activeSceneName())) {
        Item& item = hud.itemList.emplace_back();
        item.name = row->name;
        item.price = row->price;
        item.isRoomButton = row->isRoom;
        const auto field = row->button ? UIButtonHandler::ButtonField(row->button) : nullptr;
        GameObject* button = field ? hud.*field : nullptr;
        item.itemObject = button;
        item.itemLock = hud::Child(button, "Lock");
        if (!row->isRoom) continue;
        item.itemEnergyText = hud::Child(button, "Percent");
        item.itemEnergyImg = hud::Child(button, "Gauge");
    }
    RemoveLocks(hud);
}

}  // namespace game
