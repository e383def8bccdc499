#pragma once
// One furniture variant of the loaded room: where it goes, what it costs and from which level.

#include <string>
#include <utility>

#include "game/shop/InventoryItem.h"

namespace game {

struct Furniture {
    int price = 0;
    std::string sceneName;
    std::string title;        // the catalogue row's itemName
    std::string textureName;  // also the itemName: the last part of its resource path
    std::string objectName;   // the slot, "Object01" to "Object010"
    int requiredLevelToUnlock = 0;

    Furniture(std::string sceneName, int levelToUnlock, int price, std::string title, std::string objectName)
        : price(price),
          sceneName(std::move(sceneName)),
          title(title),
          textureName(std::move(title)),
          objectName(std::move(objectName)),
          requiredLevelToUnlock(levelToUnlock) {}

    std::string ResourcePath() const {
        return InventoryItem::ResourcePath(sceneName, objectName, textureName);
    }
};

}  // namespace game
