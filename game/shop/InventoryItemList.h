#pragma once
// The furniture catalogue: every furniture variant of every room. Within one room and one slot the rows
// in catalogue order are that slot's variants; a variant's position among them is the number saved for
// the slot, and variant 0 is what a new game shows.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/InventoryItem.h"

namespace game {

struct InventoryItemList {
    static constexpr const char* DATA_PATH = "InventoryItemList";  // data/InventoryItemList.json

    std::vector<InventoryItem> itemList;

    // Every variant of one room, in catalogue order (what the room's furniture window browses).
    std::vector<InventoryItem> RowsOfScene(std::string_view sceneName) const;
    // The variants of one slot of one room, in catalogue order.
    std::vector<InventoryItem> Variants(std::string_view sceneName, std::string_view objectParentName) const;
    // The variant at a saved index, or null when the slot has no such variant.
    const InventoryItem* Variant(std::string_view sceneName, std::string_view objectParentName,
                                 int index) const;
    // The position of a row among its slot's variants (the number saved for it), or -1 if not listed.
    int VariantIndex(const InventoryItem& row) const;

    // Reads and checks a catalogue document; each broken rule adds one message to errors.
    static InventoryItemList Read(const nlohmann::json& document, std::vector<std::string>& errors);
};

}  // namespace game
