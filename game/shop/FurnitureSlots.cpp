#include "game/shop/FurnitureSlots.h"

#include <algorithm>

namespace game {

std::string FurnitureSlots::SlotName(int number) {
    return "Object0" + std::to_string(number);
}

bool FurnitureSlots::IsSlot(std::string_view name) {
    for (int number = 1; number <= SLOT_COUNT; ++number)
        if (name == SlotName(number)) return true;
    return false;
}

bool FurnitureSlots::IsRoomScene(std::string_view sceneName) {
    return std::any_of(ROOM_SCENES.begin(), ROOM_SCENES.end(),
                       [sceneName](const char* scene) { return sceneName == scene; });
}

}  // namespace game
