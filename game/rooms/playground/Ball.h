#pragma once
// The playground's ball: its own state machine ("BallIdle", trigger "Show") and the cracked screen it
// can leave behind.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class Ball : public engine::Component {
  public:
    static constexpr const char* IDLE_STATE = "BallIdle";
    static constexpr const char* SHOW = "Show";    // rolls to the foot, is kicked away and comes back
    static constexpr const char* SMASH = "Smash";  // flies at the screen, is gone a moment, comes back

    engine::GameObject* brokenGlass = nullptr;

    void Awake() override;
    void brokeScreen();
    void fixScreen();
};

}  // namespace game
