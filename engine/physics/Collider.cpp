/*
 * Ties 3D colliders to the physics system while they are enabled, and gives the concrete shapes
 * their conversions between world and object space.
 */
#include "engine/physics/Collider.h"

#include "engine/render/Camera.h"

#include "engine/physics/PhysicsSystem3D.h"
#include "engine/scene/Engine.h"

namespace engine {

std::optional<Vector2> Collider::ScreenPoint() const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Vector3 p = camera->WorldToScreenPoint(bounds().center);
    return Vector2{p.x, p.y};
}

// The local direction is deliberately not normalized: on an object scaled by 2, world direction
// (1, 0, 0) becomes (0.5, 0, 0), so a parameter of 3 still means 3 world units.
Ray Collider::ToLocal(const Ray& world) const {
    const Transform& t = transform();
    const Vector3 origin = t.InverseTransformPoint(world.origin);
    // Transforms are affine, so the parameter along the ray is the same in both spaces.
    return {origin, t.InverseTransformPoint(world.origin + world.direction) - origin};
}

// Subtracting two mapped points cancels the translation and leaves rotation and scale; normalizing
// then removes the length that scale adds.
Vector3 Collider::DirectionToWorld(Vector3 localPoint, Vector3 localDirection) const {
    const Transform& t = transform();
    return (t.TransformPoint(localPoint + localDirection) - t.TransformPoint(localPoint)).Normalized();
}

void Collider::OnEnable() {
    engine().System<PhysicsSystem3D>().Register(*this);
}

void Collider::OnDisable() {
    if (system_) system_->Unregister(*this);
}

}  // namespace engine
