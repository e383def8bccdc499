/*
 * Decides how a shop item looks from its price, ownership and level, without keeping any state.
 * FaceOf only returns a description of the buy button, whereas ShowTitle writes straight to the
 * objects it is given.
 */
#include "game/ui/ShopShelf.h"

#include "engine/ui/Text.h"
#include "game/frame/Constants.h"

namespace game {

namespace {

constexpr engine::Color LOCKED_RED{1.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

engine::Text* ShopShelf::TextIn(engine::GameObject* object) {
    return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

ShopShelf::Face ShopShelf::FaceOf(bool inUse, int price, bool bought, const engine::SpritePtr& selectedSprite,
                                  const engine::SpritePtr& selectSprite, const engine::SpritePtr& buySprite) {
    // Being in use wins over everything, even a price not yet paid.
    if (inUse) return {selectedSprite, CURRENT, false};
    // A price of 0 needs no purchase: only an unbought item costing, say, 50 shows "50" and the
    // coin.
    if (price != 0 && !bought) return {buySprite, std::to_string(price), true};
    return {selectSprite, SELECT, false};
}

bool ShopShelf::ShowTitle(engine::GameObject* title, engine::GameObject* imageLock,
                          const std::string& itemTitle, int requiredLevel, int playerLevel) {
    // Reaching the required level exactly is enough to unlock.
    const bool locked = playerLevel < requiredLevel;
    if (imageLock) {
        imageLock->SetActive(locked);
        if (engine::Text* number = TextIn(imageLock)) number->SetText(std::to_string(requiredLevel));
    }
    if (engine::Text* text = TextIn(title)) {
        text->color = locked ? LOCKED_RED : Constants::colorBlue;
        text->SetText(locked ? REACH_LEVEL + std::to_string(requiredLevel) : itemTitle);
    }
    return locked;
}

}  // namespace game
