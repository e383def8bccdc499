#pragma once
// Sets an animator's playback speed when it starts (the seaweed sways slower than its clip).
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame1SetAnimationSpeed : public engine::Component {
  public:
    engine::Animator* animator = nullptr;
    float animatorSpeed = 1.0f;

    void Start() override {
        if (animator) animator->speed = animatorSpeed;
    }
};

}  // namespace game
