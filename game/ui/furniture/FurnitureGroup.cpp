/*
 * Collects furniture rows in one flat list and answers slot queries by a linear scan that compares
 * both scene and slot name.
 */
#include "game/ui/furniture/FurnitureGroup.h"

namespace game {

void FurnitureGroup::AddToFurnitures(const std::string& sceneName, int levelToUnlock, int price,
                                     const std::string& title, const std::string& objectName) {
    furnitures.emplace_back(sceneName, levelToUnlock, price, title, objectName);
}

std::vector<Furniture> FurnitureGroup::getFurnitures(std::string_view sceneName,
                                                     std::string_view objectName) const {
    // Positions in this copy are the variant indices FurnitureUtils saves, so the row order must
    // stay stable.
    std::vector<Furniture> slot;
    for (const Furniture& furniture : furnitures)
        if (furniture.sceneName == sceneName && furniture.objectName == objectName) slot.push_back(furniture);
    return slot;
}

}  // namespace game
