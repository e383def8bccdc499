#pragma once
// Where furniture goes: the room scenes that show furniture and the ten slot objects of a room.

#include <string>
#include <string_view>
#include <vector>

#include "game/frame/Constants.h"

namespace game {

struct FurnitureSlots {
    FurnitureSlots() = delete;

    static constexpr int SLOT_COUNT = 10;
    // The scenes with furniture of their own: every room of the room table (the tour's living room with
    // its own window) but those that show another room's.
    static const std::vector<std::string>& RoomScenes();

    // The slot object of a number from 1 to 10: "Object0" followed by the number, so "Object01" and
    // "Object010" (saved furniture keys carry these exact names).
    static std::string SlotName(int number);
    static bool IsSlot(std::string_view name);
    static bool IsRoomScene(std::string_view sceneName);
    // The scene whose furniture rows and saved choices a scene shows: the tour's bathroom shows the
    // player's own bathroom; every other scene its own.
    static std::string CatalogueScene(std::string_view sceneName);
};

}  // namespace game
