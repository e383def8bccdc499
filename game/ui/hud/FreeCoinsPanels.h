#pragma once
// The free-coins offer (a rewarded video) and the small coins panel the coin counter opens.

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct FreeCoinsPanels {
    FreeCoinsPanels() = delete;
    static void Build(engine::GameObject& canvas, UIButtonHandler& hud);
};

}  // namespace game
