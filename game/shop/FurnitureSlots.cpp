/*
 * Answers which slot and scene names furniture rows may use, taking the scenes from the room
 * table. A room that borrows its furniture is left out of RoomScenes, so rows must name the
 * lending scene, which CatalogueScene gives.
 */
#include "game/shop/FurnitureSlots.h"

#include <algorithm>

#include "game/frame/Rooms.h"

namespace game {

std::string FurnitureSlots::SlotName(int number) {
    return "Object0" + std::to_string(number);
}

// Compares whole generated names, so "Object10" is no slot although "Object010" is.
bool FurnitureSlots::IsSlot(std::string_view name) {
    for (int number = 1; number <= SLOT_COUNT; ++number)
        if (name == SlotName(number)) return true;
    return false;
}

const std::vector<std::string>& FurnitureSlots::RoomScenes() {
    static const std::vector<std::string> scenes = [] {
        std::vector<std::string> list;
        for (const Room& room : Rooms::All())
            if (!room.furnitureFrom) list.emplace_back(room.scene);
        return list;
    }();
    return scenes;
}

bool FurnitureSlots::IsRoomScene(std::string_view sceneName) {
    const auto& scenes = RoomScenes();
    return std::find(scenes.begin(), scenes.end(), sceneName) != scenes.end();
}

std::string FurnitureSlots::CatalogueScene(std::string_view sceneName) {
    const Room* room = Rooms::Find(sceneName);
    // A scene for which Find gives no room comes back unchanged.
    return room && room->furnitureFrom ? room->furnitureFrom : std::string(sceneName);
}

}  // namespace game
