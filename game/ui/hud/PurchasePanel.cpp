/*
 * Runs one shared panel as either a yes/no purchase question or a message with an OK button, and
 * carries out the purchase. Show picks a picture and hands over to ShowWith, which rewires the
 * buttons for each use; Yes leads to the HUD's Buy, and PurchasePanel::Buy answers in the same
 * panel. Ownership is a Prefs key per item, and prices come from the HUD's itemList. FillList
 * rebuilds that list for the active scene, so it has to run before ownership, price or locks mean
 * anything, and after the buttons it looks up exist.
 */
#include "game/ui/hud/PurchasePanel.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/characters/PetVoice.h"
#include "game/frame/Constants.h"
#include "game/frame/Messages.h"
#include "game/frame/Rooms.h"
#include "game/frame/TouchGate.h"
#include "game/progression/Wallet.h"
#include "game/shop/PurchaseItems.h"
#include "game/ui/CoinPlate.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;
using engine::Prefs;
using engine::ui::Anchors;
using C = Constants;

namespace {

constexpr engine::Vector2 CARD{860, 940};
constexpr engine::Vector2 PICTURE{210, 210};
constexpr float PICTURE_Y = 0;  // from the card's centre, between the title and the buttons

// The picture of a thing for sale: a room shows its strip icon, an activity the room it is done in.
std::string PictureOf(const std::string& itemName) {
    struct Entry {
        const char* name;
        const char* art;
    };
    static constexpr Entry ITEMS[] = {
        {C::POTION_HUNGRY, "ui/potions/potion_hungry"},
        {C::POTION_ENERGY, "ui/potions/potion_energy"},
        {C::POTION_MAX, "ui/potions/potion_max"},
        {C::PIANO, "characters/instruments/piano"},
        {C::PUSHUPS, "ui/hud/room_gym"},
        {C::KICK_BALL, "ui/hud/room_playground"},
    };
    // The table is searched first; other names are looked up as rooms. A name that is neither, or
    // a room without an icon, gives an empty string, which SetPicture takes as no picture.
    for (const Entry& entry : ITEMS)
        if (itemName == entry.name) return entry.art;
    const Room* room = Rooms::Find(itemName);
    return room && room->stripIcon ? room->stripIcon : "";
}

// A question keeps room for its price under the picture; a message centres it in the free space.
void SetPicture(UIButtonHandler& hud, const std::string& art, bool question) {
    GameObject* picture = hud.purchaseItemPanelPicture;
    if (!picture) return;
    // With empty art the object is hidden and its old sprite is left alone, so the sprite is
    // replaced only when there is something to show.
    picture->SetActive(!art.empty());
    if (auto* rect = picture->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, question ? PICTURE_Y : PICTURE_Y - 40});
    if (auto* image = picture->GetComponent<engine::Image>(); image && !art.empty())
        image->sprite = hud::Art(art);
}

// The messages that carry a picture, so a child who cannot read still sees what it says.
std::string PictureOfMessage(const std::string& message) {
    // Messages are recognised by their whole text, so a picture appears only if the caller passes
    // exactly the same string; a reworded or formatted variant gets none.
    if (message == UIButtonHandler::TOO_SMALL_MESSAGE) return PurchasePanel::TOO_SMALL_PICTURE;
    if (message == Messages::Text("furniture.notEnoughCoins")) return PurchasePanel::NOT_ENOUGH_COINS_PICTURE;
    return "";
}

}  // namespace

void PurchasePanel::Build(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& panel = hud::Panel(canvas, "purchaseItemPanel", "", CARD);
    // The question leaves the pet in reach: a tap on the dim or the card (not on its buttons) still
    // reaches it, and the touch gate decides which zones wait for the answer.
    hud::Child(&panel, "Dim")->AddComponent<TouchThrough>();
    GameObject& card = hud::CardOf(panel);
    card.AddComponent<TouchThrough>();
    hud.purchaseItemPanelTitle = hud::Child(&card, "purchaseItemPanelTitle")->GetComponent<engine::Text>();
    // Yes, No and OK are made without a click action; ShowWith attaches one each time the panel is
    // shown.
    hud.purchaseItemPanelYesButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelYesButton", hud::Art("ui/panels/button_yes"),
                                  Anchors::Bottom(), {200, 200}, {-150, 60});
    hud.purchaseItemPanelNoButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelNoButton", hud::Art("ui/panels/button_no"),
                                  Anchors::Bottom(), {200, 200}, {150, 60});
    hud.purchaseItemPanelOkButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelOkButton", hud::Art("ui/panels/button_ok"),
                                  Anchors::Bottom(), {200, 200}, {0, 60});
    auto& picture = engine::ui::CreateImage(card, "purchaseItemPanelPicture", nullptr, Anchors::Center(),
                                            PICTURE, {0, PICTURE_Y});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    hud.purchaseItemPanelPicture = &picture.gameObject();
    // The price on a coin, under the picture of a question.
    hud.purchaseItemPanelPrice = &CreateCoinPlate(card, "purchaseItemPanelPrice", Anchors::Center(),
                                                  {0, PICTURE_Y - PICTURE.y / 2 - 60});
    // Short of coins: the free-coins offer sits beside the OK button.
    hud.purchaseItemPanelFreeCoinsButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelFreeCoinsButton", hud::Art("ui/hud/free_coins"),
                                  Anchors::Bottom(), {200, 200}, {150, 60}, [&hud] {
                                      // Closing first also hushes the spoken message before the
                                      // coins offer takes over.
                                      Close(hud);
                                      hud.OnButton_FreeCoins();
                                  });
    hud.purchaseItemPanel = &panel;
}

void PurchasePanel::Show(UIButtonHandler& hud, const std::string& itemName, bool yesNo,
                         const std::string& message) {
    ShowWith(hud, itemName, yesNo, message, yesNo ? PictureOf(itemName) : PictureOfMessage(message), false);
}

void PurchasePanel::ShowWith(UIButtonHandler& hud, const std::string& itemName, bool yesNo,
                             const std::string& message, const std::string& picture, bool offerCoins) {
    UIButtonHandler::SetPanel(hud.purchaseItemPanel, hud.isPurchaseItemPanelOpen, true);
    // Yes and No appear together and OK only without them, so a shown panel has one way of
    // answering at a time.
    for (engine::Button* button : {hud.purchaseItemPanelYesButton, hud.purchaseItemPanelNoButton})
        if (button) button->gameObject().SetActive(yesNo);
    if (hud.purchaseItemPanelOkButton) hud.purchaseItemPanelOkButton->gameObject().SetActive(!yesNo);
    if (yesNo) {
        if (auto* no = hud.purchaseItemPanelNoButton) {
            // The buttons are reused, so old listeners must go first; otherwise a tap on Yes would
            // also buy the item of an earlier question. Only the buttons of the current mode are
            // rewired, so the message Buy shows leaves the Yes listener that started it in place.
            no->onClick.RemoveAllListeners();
            no->onClick.AddListener([&hud] { hud.OnButton_PurchaseItemNO(); });
        }
        if (auto* yes = hud.purchaseItemPanelYesButton) {
            yes->onClick.RemoveAllListeners();
            // The name is captured by value because the tap comes long after the caller's string
            // may be gone.
            yes->onClick.AddListener([&hud, itemName] {
                hud.PlayButtonSound();
                hud.Buy(itemName);
            });
        }
    } else if (auto* ok = hud.purchaseItemPanelOkButton) {
        ok->onClick.RemoveAllListeners();
        ok->onClick.AddListener([&hud] { hud.OnButton_PurchaseItemOK(); });
    }
    std::string title = Messages::Format(
        "purchase.question", {UIButtonHandler::DisplayName(itemName), std::to_string(Price(hud, itemName))});
    // A question ignores the message argument, and a message replaces the question text only when
    // it is not empty.
    if (!yesNo && !message.empty()) title = message;
    if (hud.purchaseItemPanelTitle) hud.purchaseItemPanelTitle->SetText(title);
    PetVoice::Say(title);
    SetPicture(hud, picture, yesNo);
    if (hud.purchaseItemPanelPrice) {
        // The text's parent is switched, not the text alone, so the coin disappears together with
        // the number.
        hud.purchaseItemPanelPrice->transform().parent()->gameObject().SetActive(yesNo);
        hud.purchaseItemPanelPrice->SetText(std::to_string(Price(hud, itemName)));
    }
    // With the offer the OK moves aside, so the two answers sit as a pair.
    const bool offer = !yesNo && offerCoins;
    if (hud.purchaseItemPanelFreeCoinsButton)
        hud.purchaseItemPanelFreeCoinsButton->gameObject().SetActive(offer);
    // The position is set on every showing, because an earlier offer may have left OK at -150;
    // without an offer it returns to 0.
    if (auto* ok = hud.purchaseItemPanelOkButton)
        ok->gameObject().GetComponent<engine::RectTransform>()->SetAnchoredPosition(
            {offer ? -150.0f : 0.0f, 60});
}

void PurchasePanel::Close(UIButtonHandler& hud) {
    UIButtonHandler::SetPanel(hud.purchaseItemPanel, hud.isPurchaseItemPanelOpen, false);
    // The title still holds the text ShowWith passed to PetVoice::Say, so that same sentence is
    // the one hushed.
    if (hud.purchaseItemPanelTitle) PetVoice::Hush(hud.purchaseItemPanelTitle->text);
}

bool PurchasePanel::IsBought(const UIButtonHandler& hud, const std::string& itemName) {
    // Only the presence of the key counts, not its value. The answer depends on the current list:
    // a name missing from this scene's list counts as owned even if no key exists.
    for (const Item& item : hud.itemList)
        if (item.name == itemName) return Prefs::HasKey(itemName + UIButtonHandler::UNLOCKED_SUFFIX);
    return true;  // not for sale here: free
}

int PurchasePanel::Price(const UIButtonHandler& hud, const std::string& itemName) {
    for (const Item& item : hud.itemList)
        if (item.name == itemName) return item.price;
    // An unlisted name costs 0. Messages pass an empty name and reach this too, but their price
    // plate is hidden.
    return 0;
}

void PurchasePanel::Buy(UIButtonHandler& hud, const std::string& itemName) {
    for (const Item& item : hud.itemList) {
        // A name that is not in the list falls through the loop: no message, no coins taken, no
        // key written.
        if (item.name != itemName) continue;
        const int balance =
            Wallet::instance ? Wallet::instance->GetAmount() : Prefs::GetInt(Constants::COINS);
        const std::string shown = UIButtonHandler::DisplayName(itemName);
        // A balance equal to the price is enough: 50 coins buy an item priced 50 and leave 0. When
        // short, the panel adds the free-coins offer and nothing is changed.
        if (balance < item.price) {
            ShowWith(hud, "", false, Messages::Format("purchase.notEnoughMoney", {shown}),
                     PictureOf(itemName), true);
            return;
        }
        ShowWith(hud, "", false, Messages::Format("purchase.purchased", {shown}), PictureOf(itemName), false);
        // With a Wallet the deduction goes through it; without one the stored coins are rewritten
        // from the balance read above.
        if (Wallet::instance)
            Wallet::instance->DecreaseCoins(item.price);
        else
            Prefs::SetInt(Constants::COINS, balance - item.price);
        ItemPurchased(hud, itemName);
        return;
    }
}

void PurchasePanel::ItemPurchased(UIButtonHandler& hud, const std::string& itemName) {
    // The 1 is just a marker; IsBought looks for the key alone. It is written before the locks are
    // refreshed, so the new item's lock goes away at once.
    Prefs::SetInt(itemName + UIButtonHandler::UNLOCKED_SUFFIX, 1);
    RemoveLocks(hud);
}

void PurchasePanel::RemoveLocks(UIButtonHandler& hud) {
    for (const Item& item : hud.itemList) {
        const bool owned = IsBought(hud, item.name);
        // Despite the name this works both ways: it hides the lock of an owned item and puts it
        // back once the key is deleted, as after using a potion.
        if (item.itemLock) item.itemLock->SetActive(!owned);
        if (!item.isRoomButton) continue;
        if (item.itemEnergyText) item.itemEnergyText->SetActive(owned);
        if (item.itemEnergyImg) item.itemEnergyImg->SetActive(owned);
    }
}

void PurchasePanel::FillList(UIButtonHandler& hud) {
    // Clearing first keeps items of an earlier fill out, since both price and ownership take the
    // first match by name.
    hud.itemList.clear();
    // The activities' buttons come with their rooms; the list (and so the ownership rule) holds already.
    for (const PurchaseItem* row : PurchaseItems::In(hud.engine().scenes().activeSceneName())) {
        Item& item = hud.itemList.emplace_back();
        item.name = row->name;
        item.price = row->price;
        item.isRoomButton = row->isRoom;
        // A row without a button, or with a name the HUD has no field for, still enters the list
        // with a null button, so its price and ownership hold. The pointers are read once, so a
        // button built later needs another fill.
        const auto field = row->button ? UIButtonHandler::ButtonField(row->button) : nullptr;
        GameObject* button = field ? hud.*field : nullptr;
        item.itemObject = button;
        item.itemLock = hud::Child(button, "Lock");
        if (!row->isRoom) continue;
        // The names match the children RoomStrip's RoomButton creates; renaming one side alone
        // breaks the link.
        item.itemEnergyText = hud::Child(button, "Percent");
        item.itemEnergyImg = hud::Child(button, "Gauge");
    }
    RemoveLocks(hud);
}

}  // namespace game
