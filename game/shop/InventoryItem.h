#pragma once
// One furniture variant of the furniture catalogue: the room and slot it fits, its price and the level
// from which it can be bought.

#include <string>
#include <string_view>
#include <utility>

namespace game {

struct InventoryItem {
    std::string itemName = "New item";  // its title, and the last part of its resource path
    int requiredLevelToUnlock = 0;
    int price = 0;  // 0: free
    std::string sceneName;
    std::string objectParentName;  // the slot object, "Object01" to "Object010"

    InventoryItem() = default;
    InventoryItem(std::string sceneName, int requiredLevelToUnlock, int price, std::string itemName,
                  std::string objectParentName)
        : itemName(std::move(itemName)),
          requiredLevelToUnlock(requiredLevelToUnlock),
          price(price),
          sceneName(std::move(sceneName)),
          objectParentName(std::move(objectParentName)) {}

    bool operator==(const InventoryItem&) const = default;

    // The object template of a variant: "Textures/Furnitures/<scene>/<slot>/Prefabs/<name>".
    static std::string ResourcePath(std::string_view sceneName, std::string_view objectParentName,
                                    std::string_view itemName);
    std::string ResourcePath() const { return ResourcePath(sceneName, objectParentName, itemName); }
};

}  // namespace game
