#pragma once
// The wardrobe catalogue: every item of the eight wardrobe groups. Within one group the rows in
// catalogue order are its items; an item's position among them is the number saved for the group, and
// item 0 is what a new game wears.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/InventoryWardrobe.h"

namespace game {

struct InventoryWardrobeList {
    static constexpr const char* DATA_PATH = "InventoryWardrobeList";  // data/InventoryWardrobeList.json

    std::vector<InventoryWardrobe> itemList;

    // The items of one group, in catalogue order.
    std::vector<InventoryWardrobe> Group(std::string_view wardrobeType) const;
    // The item at a saved index, or null when the group has no such item.
    const InventoryWardrobe* Item(std::string_view wardrobeType, int index) const;
    // The position of a named item within its group (the number saved for it), or -1 if not listed.
    int IndexInGroup(std::string_view wardrobeType, std::string_view itemName) const;

    // Reads and checks a catalogue document; each broken rule adds one message to errors.
    static InventoryWardrobeList Read(const nlohmann::json& document, std::vector<std::string>& errors);
};

}  // namespace game
