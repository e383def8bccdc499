#pragma once
// The HUD's top bar: the coin counter, the experience bar with the level star, settings and the levels map.

#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

struct TopBar {
    TopBar() = delete;
    static void Build(engine::GameObject& buttons, UIButtonHandler& hud);
};

}  // namespace game
