#pragma once
// The food catalogue: every food of the food shop and the kitchen, in browsing order.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/shop/InventoryFood.h"

namespace game {

struct InventoryFoodList {
    static constexpr const char* DATA_PATH = "InventoryFoodList";  // data/InventoryFoodList.json
    static constexpr const char* SPRITE_FOLDER = "Food/";          // a food's picture: "Food/<name>"

    std::vector<InventoryFood> itemList;

    // The rows of one category in catalogue order: the foods of that shop panel, button by button.
    std::vector<InventoryFood> RowsOfCategory(std::string_view category) const;
    const InventoryFood* Find(std::string_view foodName) const;

    // Reads and checks a catalogue document; each broken rule adds one message to errors. The rows are
    // returned as read, so callers decide what to do with a catalogue that has errors.
    static InventoryFoodList Read(const nlohmann::json& document, std::vector<std::string>& errors);
};

}  // namespace game
