/*
 * Joins the parts of a furniture path as they are; names are checked when the catalogue is read,
 * not here.
 */
#include "game/shop/InventoryItem.h"

namespace game {

std::string InventoryItem::ResourcePath(std::string_view sceneName, std::string_view objectParentName,
                                        std::string_view itemName) {
    std::string path = "Textures/Furnitures/";
    path.append(sceneName).append("/").append(objectParentName).append("/Prefabs/").append(itemName);
    return path;
}

}  // namespace game
