/*
 * Joins group and name into a resource path without checking either; InventoryWardrobeList::Read
 * does that.
 */
#include "game/shop/InventoryWardrobe.h"

namespace game {

std::string InventoryWardrobe::ResourcePath(std::string_view wardrobeType, std::string_view itemName) {
    std::string path = "Clothes/";
    path.append(wardrobeType).append("/").append(itemName);
    return path;
}

}  // namespace game
