/*
 * Checks a name against SHOP_ORDER by its text, case included, so "dishes" is not a category.
 */
#include "game/shop/FoodCategories.h"

#include <algorithm>

namespace game {

bool FoodCategories::IsCategory(std::string_view name) {
    return std::any_of(SHOP_ORDER.begin(), SHOP_ORDER.end(),
                       [name](const char* category) { return name == category; });
}

}  // namespace game
