/*
 * Turns the food document into rows and answers lookups by category and name. Read takes each JSON
 * row through a CatalogueRow for types and ranges, then checks names, picture paths, categories
 * and how many foods a category holds. Faulty rows stay in the list, so the error list alone tells
 * whether a rule was broken.
 */
#include "game/shop/InventoryFoodList.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "engine/assets/AssetPaths.h"
#include "game/progression/EnergyHandler.h"
#include "game/shop/CatalogueFile.h"
#include "game/shop/CatalogueRow.h"
#include "game/shop/FoodCategories.h"
#include "game/shop/SavedStateKeys.h"

namespace game {

namespace {

constexpr int MAX_ENERGY = static_cast<int>(EnergyHandler::MAX_ENERGY);

}  // namespace

std::vector<InventoryFood> InventoryFoodList::RowsOfCategory(std::string_view category) const {
    std::vector<InventoryFood> rows;
    std::copy_if(itemList.begin(), itemList.end(), std::back_inserter(rows),
                 [category](const InventoryFood& row) { return row.foodCategory == category; });
    return rows;
}

// Points into itemList, so the result must not be used once the list is changed or destroyed.
const InventoryFood* InventoryFoodList::Find(std::string_view foodName) const {
    auto it = std::find_if(itemList.begin(), itemList.end(),
                           [foodName](const InventoryFood& row) { return row.foodName == foodName; });
    return it == itemList.end() ? nullptr : &*it;
}

InventoryFoodList InventoryFoodList::Read(const nlohmann::json& document, std::vector<std::string>& errors) {
    CatalogueFile file(std::string(DATA_PATH) + ".json", errors);
    InventoryFoodList list;
    const nlohmann::json::array_t* rows = file.Rows(document);
    if (!rows) return list;

    std::map<std::string, size_t, std::less<>> firstRowOfName;
    std::map<std::string, int, std::less<>> rowsInCategory;
    for (size_t index = 0; index < rows->size(); ++index) {
        CatalogueRow row(file, index, (*rows)[index], "foodName");
        InventoryFood food;
        food.foodName = row.name();
        // Int's default lower bound is 0, so the full range is passed to let ids be negative.
        food.foodId = row.Int("foodId", 0, INT_MIN, INT_MAX);
        food.price = row.Int("price", 0);
        food.energyFillAmount = row.Int("energyFillAmount", 0, 0, MAX_ENERGY);
        food.spriteFood = row.Text("spriteFood", SPRITE_FOLDER + food.foodName);
        food.foodCategory = row.Text("foodCategory");
        row.RejectUnreadFields();

        // An unnamed row has its complaint already, and its default picture would be the bare
        // folder "Food/".
        if (!food.foodName.empty() && !engine::AssetPaths::IsSafe(food.spriteFood))
            row.Error("spriteFood \"" + food.spriteFood + "\" is not a resource path");
        if (!food.foodCategory.empty() && !FoodCategories::IsCategory(food.foodCategory))
            row.Error("foodCategory \"" + food.foodCategory + "\" is not one of " +
                      CatalogueFile::QuotedList(FoodCategories::SHOP_ORDER));
        if (!food.foodName.empty()) {
            // The name is the saved-state key of how many the player owns.
            auto [first, unique] = firstRowOfName.emplace(food.foodName, index);
            // emplace keeps the first entry, so if rows 2, 5 and 9 share a name, both 5 and 9 are
            // said to repeat row 2.
            if (!unique) row.Error("foodName repeats row " + std::to_string(first->second));
            if (auto key = SavedStateKeys::Clash(food.foodName))
                row.Error("foodName clashes with the saved-state key \"" + *key + "\"");
        }
        // Testing for equality gives one complaint per category: the ninth row triggers it and the
        // tenth, counted as 10, does not. IsCategory comes first so that unknown categories are
        // not counted.
        if (FoodCategories::IsCategory(food.foodCategory) &&
            ++rowsInCategory[food.foodCategory] == FoodCategories::BUTTONS_PER_PANEL + 1)
            row.Error("category \"" + food.foodCategory + "\" has more rows than the " +
                      std::to_string(FoodCategories::BUTTONS_PER_PANEL) + " buttons of its shop panel");
        list.itemList.push_back(std::move(food));
    }
    return list;
}

}  // namespace game
