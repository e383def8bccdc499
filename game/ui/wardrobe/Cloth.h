#pragma once
// One wardrobe item as the wardrobe browses it.

#include <string>

namespace game {

struct Cloth {
    int price = 0;
    std::string title;       // the item's name: shown, and its name in resource paths
    std::string objectName;  // its group
    int requiredLevelToUnlock = 0;
};

}  // namespace game
