#pragma once
// Surface of a 2D collider: how much it grips and how much it bounces.

namespace engine {

struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;  // 0 = no bounce, 1 = keeps all its speed
    bool operator==(const PhysicsMaterial2D&) const = default;
};

}  // namespace engine
