#pragma once
// One food of the food catalogue: what it costs, how much kitchen energy a bite gives, its picture and
// its name, which is also the saved-state key of how many the player owns.

#include <string>
#include <utility>

namespace game {

struct InventoryFood {
    int foodId = 0;  // identifies the row for people; nothing reads it
    int price = 0;
    int energyFillAmount = 0;
    std::string spriteFood;  // resource path of its picture, e.g. "Food/Apple"
    std::string foodName;
    std::string foodCategory;  // one of FoodCategories

    InventoryFood() = default;
    InventoryFood(int foodId, int price, int energyFillAmount, std::string spriteFood, std::string foodName,
                  std::string foodCategory)
        : foodId(foodId),
          price(price),
          energyFillAmount(energyFillAmount),
          spriteFood(std::move(spriteFood)),
          foodName(std::move(foodName)),
          foodCategory(std::move(foodCategory)) {}

    bool operator==(const InventoryFood&) const = default;
};

}  // namespace game
