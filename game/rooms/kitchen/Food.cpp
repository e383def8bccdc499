/*
 * Fills a food item with its values and reads the number of units owned, saved under the food's
 * name.
 */
#include "game/rooms/kitchen/Food.h"

#include <utility>

#include "engine/storage/Prefs.h"

namespace game {

void Food::initializeFood(std::string _foodName, int _price, int _energyFillAmount) {
    foodName = std::move(_foodName);
    price = _price;
    energyFillAmount = _energyFillAmount;
}

int Food::Owned(const std::string& foodName) {
    return engine::Prefs::GetInt(foodName, 0);
}

}  // namespace game
