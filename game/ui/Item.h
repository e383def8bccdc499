#pragma once
// One thing the HUD sells for coins: a room, a potion or an activity, with the button that shows it.

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

struct Item {
    std::string name;  // also the stem of its saved-state key
    int price = 0;
    bool isRoomButton = false;
    engine::GameObject* itemObject = nullptr;
    engine::GameObject* itemEnergyText = nullptr;
    engine::GameObject* itemEnergyImg = nullptr;
    engine::GameObject* itemLock = nullptr;
};

}  // namespace game
