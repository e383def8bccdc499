/*
 * Keeps every wardrobe item in one flat list in the order it was added, and finds a group's items
 * by scanning that list and copying the matches.
 */
#include "game/ui/wardrobe/ClothesGroup.h"

#include <utility>

namespace game {

void ClothesGroup::AddToWardrobe(int levelToUnlock, int price, std::string title, std::string wardrobeType) {
    clothes.push_back({price, std::move(title), std::move(wardrobeType), levelToUnlock});
}

std::vector<Cloth> ClothesGroup::getClothes(std::string_view objectName) const {
    std::vector<Cloth> group;
    for (const Cloth& cloth : clothes)
        if (cloth.objectName == objectName) group.push_back(cloth);
    return group;
}

}  // namespace game
