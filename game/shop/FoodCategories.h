#pragma once
// The food shop's five categories, in the order of its panels, and how many food buttons a panel has.

#include <array>
#include <string_view>

namespace game {

struct FoodCategories {
    FoodCategories() = delete;

    static constexpr const char* BABY_FOOD = "BabyFood";
    static constexpr const char* FRUITS_AND_VEGETABLES = "FruitsAndVegetables";
    static constexpr const char* DISHES = "Dishes";
    static constexpr const char* CANDY_FOOD = "CandyFood";
    static constexpr const char* DRINKS = "Drinks";

    static constexpr std::array<const char*, 5> SHOP_ORDER = {BABY_FOOD, FRUITS_AND_VEGETABLES, DISHES,
                                                              CANDY_FOOD, DRINKS};
    // Every category panel of the food shop holds this many food buttons (two rows of four); a category
    // may list no more foods than that.
    static constexpr int BUTTONS_PER_PANEL = 8;

    static bool IsCategory(std::string_view name);
};

}  // namespace game
