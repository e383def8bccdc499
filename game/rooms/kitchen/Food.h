#pragma once
// The data of one food item: on the kitchen table and on each food button of the food shop.

#include <string>

#include "engine/scene/Component.h"
#include "game/shop/InventoryFood.h"

namespace game {

class Food : public engine::Component {
  public:
    int price = 0;
    int energyFillAmount = 0;
    std::string foodName;    // also the saved key of how many the player owns
    std::string spriteFood;  // the whole picture; the table shows its bite stages beside it
    int bites = 0;           // taken from this table item, for its bite stage

    void initializeFood(std::string _foodName, int _price, int _energyFillAmount);
    void initializeFood(const InventoryFood& row) {
        initializeFood(row.foodName, row.price, row.energyFillAmount);
        spriteFood = row.spriteFood;
    }
    // The saved number of units owned (0 when none).
    static int Owned(const std::string& foodName);
};

}  // namespace game
