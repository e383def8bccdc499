/*
 * Keeps a room's slots filled with the saved furniture variants and lets the player preview, buy
 * and choose others. Awake gathers the room's catalogue rows, then Start places each slot's saved
 * variant through Place and Wire. Browsing moves furnitureCounter, puts the variant's price and
 * level on the shelf and places an unwired preview; buy() works on that shared state and saves the
 * result in Prefs. resetFurnitures rebuilds a slot from Prefs, which is how an unchosen preview
 * disappears. Rooms may hand over tap actions before or after placement, since actions_ keeps them
 * by slot name.
 */
#include "game/ui/furniture/FurnitureUtils.h"

#include <algorithm>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Constants.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/shop/Catalogues.h"
#include "game/ui/FlashImage.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/furniture/FurniturePiece.h"
#include "game/ui/furniture/FurnitureSlot.h"
#include "game/ui/furniture/FurnitureWindow.h"

namespace game {

using engine::GameObject;
using engine::Prefs;

FurnitureUtils* FurnitureUtils::instance = nullptr;

namespace {

constexpr engine::Color RESTING_SLOT{0.78f, 0.78f, 0.84f, 1.0f};

// Compares against generated names instead of parsing digits, so slot 10's "Object010" needs no
// special case; an unknown name gives 0, which callers treat as no slot.
int SlotNumber(const std::string& objectName) {
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number)
        if (objectName == FurnitureSlots::SlotName(number)) return number;
    return 0;
}

int PlayerLevel() {
    return XpLevel::LevelOf(XpLevel::Points());
}

void PlayClick() {
    if (UIButtonHandler::instance) UIButtonHandler::instance->PlayButtonSound();
}

}  // namespace

void FurnitureUtils::Awake() {
    instance = this;
    sceneName_ = FurnitureSlots::CatalogueScene(gameObject().scene().name());
    if (inventoryList.itemList.empty()) inventoryList = Catalogues::Get().furniture;
    furnitureGroup.furnitures.clear();
    for (const InventoryItem& row : inventoryList.RowsOfScene(sceneName_))
        furnitureGroup.AddToFurnitures(row.sceneName, row.requiredLevelToUnlock, row.price, row.itemName,
                                       row.objectParentName);
    UpdateCoinText();
}

void FurnitureUtils::Start() {
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number)
        resetFurnitures(FurnitureSlots::SlotName(number));
    LayOutSlotButtons();
    ShowArrowsOf(currentObject);
}

void FurnitureUtils::OnDestroy() {
    // A newer instance may already have registered itself, so only the current owner clears the
    // pointer.
    if (instance == this) instance = nullptr;
}

void FurnitureUtils::SetPieceAction(const std::string& objectName, PieceAction action) {
    // Stored first, because Wire looks the action up in actions_, and later pieces of this slot
    // are wired from it too.
    actions_[objectName] = std::move(action);
    // A piece placed before its room handed the action over gets it now.
    if (GameObject* slot = gameObject().scene().Find(objectName))
        if (slot->transform().childCount() > 0) Wire(objectName, slot->transform().GetChild(0)->gameObject());
}

void FurnitureUtils::OnPiece(const std::string& objectName, PieceAction action) {
    if (instance) instance->SetPieceAction(objectName, std::move(action));
}

std::string FurnitureUtils::ShownKey(const std::string& objectName) const {
    return sceneName_ + "_" + objectName + "_main";
}

// For slot "Object02" and variant 3 the key ends in "_Object02_3_main", while ShownKey ends in
// "_Object02_main"; changing either format orphans existing saves.
std::string FurnitureUtils::BoughtKey(const std::string& objectName, int index) const {
    return sceneName_ + "_" + objectName + "_" + std::to_string(index) + "_main";
}

int FurnitureUtils::SavedIndex(const std::string& objectName) const {
    return Prefs::GetInt(ShownKey(objectName), 0);
}

bool FurnitureUtils::IsBought(const std::string& objectName, int index) const {
    return Prefs::GetInt(BoughtKey(objectName, index), 0) == 1;
}

GameObject* FurnitureUtils::Place(const std::string& objectName, int index) {
    GameObject* slot = objectName.empty() ? nullptr : gameObject().scene().Find(objectName);
    if (!slot) return nullptr;
    engine::Transform& parent = slot->transform();
    while (parent.childCount() > 0) {
        GameObject& old = parent.GetChild(0)->gameObject();
        old.SetActive(false);
        // Detaching empties the slot at once, so the loop ends and the new piece becomes child 0
        // even if Destroy finishes later.
        old.transform().SetParent(nullptr, false);
        engine().Destroy(&old);
    }
    const std::vector<Furniture> variants = furnitureGroup.getFurnitures(sceneName_, objectName);
    if (variants.empty()) return nullptr;
    // An index outside the list is clamped: with 3 variants, 7 gives 2 and -1 gives 0. The
    // reference points into the local copy and ends with this call.
    const Furniture& variant = variants[static_cast<size_t>(std::clamp(index, 0, int(variants.size()) - 1))];

    GameObject& piece = gameObject().scene().CreateObject(variant.textureName, &parent);
    auto& renderer = piece.AddComponent<engine::SpriteRenderer>(
        engine::AssetRegistry::Get().GetSprite(variant.ResourcePath()));
    const auto* depth = slot->GetComponent<FurnitureSlot>();
    renderer.sortingOrder = depth ? depth->sortingOrder : 20;
    // The window's button mirrors whatever now stands in the slot, previews included; its picture
    // is child 0, and a missing button or picture is passed over.
    if (const int number = SlotNumber(objectName); number > 0)
        if (GameObject* button = slotButtons[static_cast<size_t>(number - 1)])
            if (GameObject* picture = button->transform().childCount() > 0
                                          ? &button->transform().GetChild(0)->gameObject()
                                          : nullptr)
                if (auto* image = picture->GetComponent<engine::Image>())
                    FurnitureWindow::ShowSlotPicture(*image, renderer.sprite, depth && depth->surface);
    return &piece;
}

void FurnitureUtils::Wire(const std::string& objectName, GameObject& piece) {
    auto found = actions_.find(objectName);
    if (found == actions_.end()) return;
    auto* clickable = piece.GetComponent<FurniturePiece>();
    // The collider and flash are added only once per piece; wiring again just renews the hint and
    // callback.
    if (!clickable) {
        auto& box = piece.AddComponent<engine::BoxCollider>();
        if (auto* renderer = piece.GetComponent<engine::SpriteRenderer>(); renderer && renderer->sprite) {
            const engine::Vector2 size = renderer->sprite->size();
            const engine::Vector2 pivot = renderer->sprite->pivot();
            box.size = {size.x, size.y, 1.0f};
            // Moves the box from the pivot to the picture's middle: a 2 by 4 sprite with pivot
            // (0.5, 0) gets centre (0, 2).
            box.center = {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.0f};
        }
        clickable = &piece.AddComponent<FurniturePiece>();
        FlashImage::AddTo(piece, objectName + "Flash");  // the room's touchable pieces blink at first
    }
    const PieceAction& action = found->second;
    // Whether the key exists matters here, not its value; the first accepted click writes it, so
    // pieces wired later start without the hint.
    clickable->hint = action.hintUntilEntered && !Prefs::HasKey(Constants::ENTERED_TOILET);
    // Looks the action up at click time instead of copying it, so an action replaced later is the
    // one that runs.
    clickable->onClick = [this, objectName, clickable] {
        auto it = actions_.find(objectName);
        if (it == actions_.end()) return;
        const bool windowOpen =
            UIButtonHandler::instance && UIButtonHandler::instance->isFurnitureUpgradeWindowOpen;
        // Leaves before the hint is saved: a tap blocked by the open window does not count as the
        // first use.
        if (it->second.onlyWhenWindowClosed && windowOpen) return;
        if (it->second.hintUntilEntered) {
            Prefs::SetInt(Constants::ENTERED_TOILET, 1);
            clickable->hint = false;
        }
        if (it->second.onClick) it->second.onClick();
    };
}

void FurnitureUtils::resetFurnitures(const std::string& objectName) {
    if (GameObject* piece = Place(objectName, SavedIndex(objectName))) Wire(objectName, *piece);
}

void FurnitureUtils::toggleFurnituresWindow() {
    // The HUD's toggle puts the browsed slot's saved variant back first.
    if (UIButtonHandler::instance) UIButtonHandler::instance->OnButton_FurnitureUpgrade();
}

void FurnitureUtils::EndPreview() {
    resetFurnitures(currentObject);
    // At -1, buy() saves nothing and the next Browse starts from the saved index.
    furnitureCounter = -1;
    // The shelf shows what the slot has, so the window never opens on an empty shelf.
    const std::vector<Furniture> variants = furnitureGroup.getFurnitures(sceneName_, currentObject);
    const int saved = SavedIndex(currentObject);
    if (saved >= 0 && saved < static_cast<int>(variants.size()))
        ShowOnShelf(currentObject, variants[static_cast<size_t>(saved)], saved);
    UpdateCoinText();
}

void FurnitureUtils::furnitureChange(const std::string& objectName) {
    Browse(objectName, +1);
}

void FurnitureUtils::furnitureChangePrevious(const std::string& objectName) {
    Browse(objectName, -1);
}

void FurnitureUtils::Browse(const std::string& objectName, int step) {
    tutorial = true;
    PlayClick();
    // The old slot must be reset while currentObject still names it, or its unchosen preview would
    // stay in the room.
    if (objectName != currentObject) {
        resetFurnitures(currentObject);
        currentObject = objectName;
        furnitureCounter = -1;
        ShowArrowsOf(currentObject);
    }
    const std::vector<Furniture> variants = furnitureGroup.getFurnitures(sceneName_, objectName);
    if (variants.empty()) return;
    const int count = static_cast<int>(variants.size());
    if (furnitureCounter == -1) furnitureCounter = SavedIndex(objectName);
    // Wraps at both ends: with 3 variants, 2 forward becomes 3 and then 0, and 0 backward becomes
    // -1 and then 2. The final value is never negative, so it cannot be mistaken for the -1
    // marker.
    furnitureCounter += step;
    if (furnitureCounter >= count) furnitureCounter = 0;
    if (furnitureCounter < 0) furnitureCounter = count - 1;

    ShowOnShelf(objectName, variants[static_cast<size_t>(furnitureCounter)], furnitureCounter);
    Place(objectName, furnitureCounter);  // a preview: not wired until chosen
}

void FurnitureUtils::ShowOnShelf(const std::string& objectName, const Furniture& variant, int index) {
    if (title) title->SetActive(true);
    if (buyButton) buyButton->SetActive(true);
    // buy() charges and checks these two values, so they must belong to the variant that
    // furnitureCounter points at.
    currentPrice = variant.price;
    currentRequiredLevel = variant.requiredLevelToUnlock;
    ShopShelf::ShowTitle(title, imageLock, variant.title, currentRequiredLevel, PlayerLevel());
    const ShopShelf::Face face =
        ShopShelf::FaceOf(index == SavedIndex(objectName), variant.price, IsBought(objectName, index),
                          selectedSprite, selectSprite, buySprite);
    ShowBuyButton(face.picture, face.text, face.coin);
}

void FurnitureUtils::buy() {
    // A locked variant ends here silently: at level 4 with a required level of 5 there is no
    // sound, payment or save.
    if (PlayerLevel() < currentRequiredLevel) return;
    PlayClick();
    if (furnitureCounter < 0) return;
    UIButtonHandler* hud = UIButtonHandler::instance;
    if (!IsBought(currentObject, furnitureCounter) && currentPrice != 0) {
        // The bought key is written only after the coins were taken; a refused payment saves
        // nothing and shows the panel when there is a HUD.
        if (Wallet::instance && Wallet::instance->DecreaseCoins(currentPrice)) {
            Prefs::SetInt(BoughtKey(currentObject, furnitureCounter), 1);
            if (hud) hud->isAnythingBought = true;
        } else if (hud) {
            hud->ShowItemPurchasePanel(currentObject, false, NOT_ENOUGH_COINS);
        }
    }
    // A free variant counts as owned: choosing it is enough.
    if (IsBought(currentObject, furnitureCounter) || currentPrice == 0) {
        // Ownership is read again above, so a variant just paid for is chosen by the same tap. The
        // preview standing in the slot stays until the next resetFurnitures replaces it with a
        // wired piece.
        Prefs::SetInt(ShownKey(currentObject), furnitureCounter);
        ShowBuyButton(selectedSprite, CURRENT, false);
        if (hud) hud->isAnythingBought = true;
    }
    UpdateCoinText();
}

void FurnitureUtils::UpdateCoinText() {
    if (coinText) coinText->SetText(std::to_string(Prefs::GetInt(Constants::COINS, 0)));
}

void FurnitureUtils::ShowBuyButton(engine::SpritePtr picture, const std::string& text, bool coin) {
    if (!buyButton) return;
    if (auto* image = buyButton->GetComponent<engine::Image>(); image && picture) image->sprite = picture;
    engine::Transform& parts = buyButton->transform();
    if (parts.childCount() > 0) {
        GameObject& labelObject = parts.GetChild(0)->gameObject();
        if (auto* label = labelObject.GetComponent<engine::Text>()) label->SetText(text);
        // A word takes the whole button; a price leaves the coin its place on the left.
        if (auto* rect = labelObject.GetComponent<engine::RectTransform>()) {
            // Under stretched anchors this is relative to the parent: on the 360 wide button a
            // price gets 240, moved 30 to the right, and a word gets 310.
            rect->sizeDelta = coin ? engine::Vector2{-120, -30} : engine::Vector2{-50, -30};
            rect->SetAnchoredPosition(coin ? engine::Vector2{30, 4} : engine::Vector2{0, 4});
        }
    }
    if (parts.childCount() > 1) parts.GetChild(1)->gameObject().SetActive(coin);
}

void FurnitureUtils::ShowArrowsOf(const std::string& objectName) {
    const int current = SlotNumber(objectName);
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number) {
        const size_t i = static_cast<size_t>(number - 1);
        for (GameObject* arrow : {nextButtons[i], previousButtons[i]})
            if (arrow) arrow->SetActive(number == current);
        // The slot being browsed stands out; the others step back a little.
        if (GameObject* button = slotButtons[i])
            if (auto* image = button->GetComponent<engine::Image>())
                image->color = number == current ? engine::Color::White() : RESTING_SLOT;
    }
}

void FurnitureUtils::LayOutSlotButtons() {
    // Only the room's slots with variants get a picture in the window, spread evenly along the row.
    std::vector<GameObject*> shown;
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number) {
        GameObject* button = slotButtons[static_cast<size_t>(number - 1)];
        if (!button) continue;
        const std::string name = FurnitureSlots::SlotName(number);
        // A button needs both a slot object in this scene and at least one variant, so rooms with
        // fewer slots show fewer buttons.
        const bool has =
            gameObject().scene().Find(name) && !furnitureGroup.getFurnitures(sceneName_, name).empty();
        button->SetActive(has);
        if (has) shown.push_back(button);
    }
    // Each picture in its own share of the row's width, so the row fits every screen's width.
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* rect = shown[i]->GetComponent<engine::RectTransform>()) {
            // The centre of each equal share: four buttons stand at 0.125, 0.375, 0.625 and 0.875
            // of the width, a single one at 0.5.
            const float x = (static_cast<float>(i) + 0.5f) / static_cast<float>(shown.size());
            rect->anchorMin = rect->anchorMax = {x, 0.5f};
            rect->SetAnchoredPosition({0, 0});
        }
}

}  // namespace game
