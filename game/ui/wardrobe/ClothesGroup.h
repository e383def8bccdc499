#pragma once
// Every wardrobe item in catalogue order, and the items of one group.

#include <string>
#include <string_view>
#include <vector>

#include "game/ui/wardrobe/Cloth.h"

namespace game {

struct ClothesGroup {
    std::vector<Cloth> clothes;

    void AddToWardrobe(int levelToUnlock, int price, std::string title, std::string wardrobeType);
    // A new list of the items whose group is objectName, in order.
    std::vector<Cloth> getClothes(std::string_view objectName) const;
};

}  // namespace game
