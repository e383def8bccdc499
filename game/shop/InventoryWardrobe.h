#pragma once
// One item of the wardrobe catalogue: its group, its price and the level from which it can be bought.

#include <string>
#include <string_view>
#include <utility>

namespace game {

struct InventoryWardrobe {
    std::string itemName = "New item";  // its title, and its name in resource paths
    int requiredLevelToUnlock = 0;
    int price = 0;             // 0: free
    std::string wardrobeType;  // its group, one of WardrobeGroups::ALL

    InventoryWardrobe() = default;
    InventoryWardrobe(int requiredLevelToUnlock, int price, std::string itemName, std::string wardrobeType)
        : itemName(std::move(itemName)),
          requiredLevelToUnlock(requiredLevelToUnlock),
          price(price),
          wardrobeType(std::move(wardrobeType)) {}

    bool operator==(const InventoryWardrobe&) const = default;

    // The item's resource: "Clothes/<group>/<name>" (the object of glasses, hats, hair and footwear; the
    // body picture of a nappy design).
    static std::string ResourcePath(std::string_view wardrobeType, std::string_view itemName);
    std::string ResourcePath() const { return ResourcePath(wardrobeType, itemName); }
};

}  // namespace game
