#pragma once
// Puts the mouth's eating trigger where the shown pet's mouth is: the baby's is a little lower.

#include "engine/scene/Component.h"

namespace game {

class FoodColliderPosition : public engine::Component {
  public:
    static constexpr float BABY_Y = 1.761f;
    static constexpr float GROWN_UP_Y = 1.877f;

    void Start() override;
};

}  // namespace game
