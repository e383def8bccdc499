#pragma once
// The submarine's running animation: while "isUp" is on and the animator is enabled the propeller
// turns and the hull rocks a little; off, it stands still (menus, pause, wreck).
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace game {

class MiniGame1SubmarineAnimator : public engine::Component {
  public:
    static constexpr float PROPELLER_TURNS = 2.5f;  // per second

    engine::Transform* propeller = nullptr;
    bool isUp = false;

    void SetBool(std::string_view parameter, bool value) {
        if (parameter == "isUp") isUp = value;
    }
    bool GetBool(std::string_view parameter) const { return parameter == "isUp" && isUp; }
    void Update() override;
};

}  // namespace game
