/*
 * Copies the catalogue fields that matter for level rewards into fresh row lists on each call.
 * Rows keep catalogue order and are not filtered by level, so those unlocked at level 0 are
 * included.
 */
#include "game/shop/CatalogueLevelRewards.h"

namespace game {

// Built on the first call, which also loads the game's catalogues if nothing has used them yet.
CatalogueLevelRewards& CatalogueLevelRewards::Shared() {
    static CatalogueLevelRewards shared(Catalogues::Get());
    return shared;
}

std::vector<FurnitureRewardRow> CatalogueLevelRewards::FurnitureRows() const {
    std::vector<FurnitureRewardRow> rows;
    rows.reserve(catalogues_.furniture.itemList.size());
    for (const InventoryItem& item : catalogues_.furniture.itemList)
        rows.push_back({item.itemName, item.sceneName, item.objectParentName, item.requiredLevelToUnlock});
    return rows;
}

std::vector<WardrobeRewardRow> CatalogueLevelRewards::WardrobeRows() const {
    std::vector<WardrobeRewardRow> rows;
    rows.reserve(catalogues_.wardrobe.itemList.size());
    for (const InventoryWardrobe& item : catalogues_.wardrobe.itemList)
        rows.push_back({item.itemName, item.wardrobeType, item.requiredLevelToUnlock});
    return rows;
}

}  // namespace game
