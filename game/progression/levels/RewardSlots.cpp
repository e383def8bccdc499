/*
 * Puts the rewards of one level into a fixed row of slots. A slot has no pointer of its own but is
 * found as the parent of its text, so HideAll and Show switch the same object. Fill runs one count
 * through both catalogues and passes each match to Show.
 */
#include "game/progression/levels/RewardSlots.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/frame/Constants.h"

namespace game {

namespace {
// Null for an unset text or one without a parent; such a slot is neither hidden nor shown.
engine::GameObject* SlotOf(const engine::Text* text) {
    if (!text || !text->transform().parent()) return nullptr;
    return &text->transform().parent()->gameObject();
}
}  // namespace

void RewardSlots::HideAll() const {
    for (const engine::Text* text : textUnlockedItem)
        if (engine::GameObject* slot = SlotOf(text)) slot->SetActive(false);
}

// Returns a reference to a member, valid only while this RewardSlots exists.
const engine::SpritePtr& RewardSlots::WardrobePicture(const std::string& category) const {
    if (category == Constants::SKINS) return spriteWardrobeSkins;
    if (category == Constants::HATS) return spriteWardrobeHats;
    if (category == Constants::GLASSES) return spriteWardrobeGlasses;
    if (category == Constants::HAIR) return spriteWardrobeHair;
    if (category == Constants::FOOTWEAR) return spriteWardrobeFootwear;
    return spriteWardrobeOutfit;
}

// The slot must lie in 0 to SLOT_COUNT - 1, as the arrays are indexed unchecked; Fill ensures this
// by testing its count first. Text and picture are set before the slot appears.
void RewardSlots::Show(int slot, const std::string& itemName, engine::SpritePtr picture) const {
    const auto index = static_cast<size_t>(slot);
    if (engine::Text* text = textUnlockedItem[index]) text->SetText(itemName);
    if (engine::Image* image = imageUnlockedItem[index]) image->sprite = std::move(picture);
    if (engine::GameObject* object = SlotOf(textUnlockedItem[index])) object->SetActive(true);
}

int RewardSlots::Fill(int level, const ILevelRewards& rewards) const {
    int filled = 0;
    for (const FurnitureRewardRow& row : rewards.FurnitureRows()) {
        if (row.requiredLevelToUnlock != level) continue;
        // A fourth match ends the whole search, wardrobe included, and the result stays 3.
        if (filled == SLOT_COUNT) return filled;
        Show(filled++, row.itemName, engine::AssetRegistry::Get().GetSprite(row.PicturePath()));
    }
    for (const WardrobeRewardRow& row : rewards.WardrobeRows()) {
        if (row.requiredLevelToUnlock != level) continue;
        if (filled == SLOT_COUNT) return filled;
        // The count carries on from the furniture: after two furniture rows the first wardrobe
        // item takes slot 2, the last one.
        Show(filled++, row.itemName, WardrobePicture(row.wardrobeType));
    }
    return filled;
}

}  // namespace game
