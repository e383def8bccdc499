#pragma once
// Carries the head-stars emitter round an ellipse about its resting point, so the stars it leaves
// behind circle the head of a dizzy pet.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class StarHalo : public engine::Component {
  public:
    engine::Vector2 radius{1.3f, 0.35f};  // half-axes of the ellipse, in the parent's units
    float turnsPerSecond = 1.1f;

    void Start() override;
    void Update() override;

  private:
    engine::Vector3 centre_;
    float angle_ = 0.0f;  // radians
};

}  // namespace game
