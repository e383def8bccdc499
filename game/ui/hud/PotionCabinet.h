#pragma once
// The kitchen's potion cabinet: its button, the shelf of three potions with their locks, and using them.

#include <string>

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct PotionCabinet {
    PotionCabinet() = delete;

    static void Build(engine::GameObject& buttons, engine::GameObject& canvas, UIButtonHandler& hud);
    static void Toggle(UIButtonHandler& hud);
    static void UseHungry(UIButtonHandler& hud);
    static void UseEnergy(UIButtonHandler& hud);
    static void UseMax(UIButtonHandler& hud);
};

}  // namespace game
