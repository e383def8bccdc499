#pragma once
// The round side buttons: free coins under the coin counter, furniture and fart on either side of the
// pet's feet; the furniture window they open and what the fart button does.

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct SideButtons {
    SideButtons() = delete;

    static void Build(engine::GameObject& buttons, UIButtonHandler& hud);
    static void Fart(UIButtonHandler& hud);
    static void ToggleFurnitureWindow(UIButtonHandler& hud);
};

}  // namespace game
