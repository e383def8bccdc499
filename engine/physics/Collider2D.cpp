/*
 * Connects 2D colliders to the physics system and answers questions about them. The bounds come
 * from the current transform, while the point and touch tests are passed to the system and are
 * false unless the collider is registered.
 */
#include "engine/physics/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsSystem2D.h"
#include "engine/scene/Engine.h"

namespace engine {

Rect Collider2D::bounds() const {
    const Transform& t = transform();
    const Vector3 scale = t.lossyScale();
    // A radius cannot go through the point mapping, so one factor goes with it: scale (2, -3)
    // passes 3.
    return LocalGeometry()
        .Mapped([&](Vector2 p) { return t.TransformPoint(p).XY(); },
                std::max(std::fabs(scale.x), std::fabs(scale.y)))
        .Bounds();
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    return system_ && registered_ && system_->TestPoint(*this, worldPoint);
}

bool Collider2D::IsTouching(const Collider2D& other) const {
    return system_ && registered_ && system_->IsTouching(*this, other);
}

void Collider2D::OnEnable() {
    engine().System<PhysicsSystem2D>().Register(*this);
}

void Collider2D::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
