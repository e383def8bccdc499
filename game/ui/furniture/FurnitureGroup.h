#pragma once
// The furniture variants of one room, in catalogue order.

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/furniture/Furniture.h"

namespace game {

struct FurnitureGroup {
    std::vector<Furniture> furnitures;

    void AddToFurnitures(const std::string& sceneName, int levelToUnlock, int price, const std::string& title,
                         const std::string& objectName);
    // The variants of one slot of the given room, in catalogue order.
    std::vector<Furniture> getFurnitures(std::string_view sceneName, std::string_view objectName) const;
};

}  // namespace game
