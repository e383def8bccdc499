#pragma once
// Where furniture goes: the room scenes that show furniture and the ten slot objects of a room.

#include <array>
#include <string>
#include <string_view>

#include "game/frame/Constants.h"

namespace game {

struct FurnitureSlots {
    FurnitureSlots() = delete;

    static constexpr int SLOT_COUNT = 10;
    // The scenes with furniture slots: the rooms, and the tutorial's living room with its own window.
    static constexpr std::array<const char*, 10> ROOM_SCENES = {
        Constants::LIVINGROOM,    Constants::KITCHENROOM, Constants::BATHROOM, Constants::TOILETROOM,
        Constants::BRUSHING_ROOM, Constants::BEDROOM,     Constants::GYMROOM,  Constants::PLAYGROUNDROOM,
        Constants::STAGEROOM,     Constants::TUTORIAL};

    // The slot object of a number from 1 to 10: "Object0" followed by the number, so "Object01" and
    // "Object010" (saved furniture keys carry these exact names).
    static std::string SlotName(int number);
    static bool IsSlot(std::string_view name);
    static bool IsRoomScene(std::string_view sceneName);
};

}  // namespace game
