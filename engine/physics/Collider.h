#pragma once
// Base of the 3D-style colliders that touch rays hit (body zones, props, the colouring canvas). They
// follow their object's transform, scale included; with isTrigger they also report overlaps with
// other 3D colliders to components implementing ITriggerListener3D.

#include <cstdint>
#include <optional>

#include "engine/core/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Introspection.h"

namespace engine {

class PhysicsSystem3D;
struct RaycastHit;

class Collider : public Component, public IScreenPlacement {
  public:
    // Where a touch hits this collider: the centre of its bounds through the main camera.
    std::optional<Vector2> ScreenPoint() const override;
    Vector3 center;  // in the object's own space
    bool isTrigger = false;

    // The nearest hit of a world ray (unit direction) within maxDistance. A ray that starts inside the
    // collider does not hit it.
    virtual bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;
    // World-space box around the collider.
    virtual Bounds bounds() const = 0;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    // The ray in the object's own space; distances along it stay world distances.
    Ray ToLocal(const Ray& world) const;
    // A direction of the object's space turned into a unit world direction.
    Vector3 DirectionToWorld(Vector3 localPoint, Vector3 localDirection) const;

  private:
    friend class PhysicsSystem3D;
    PhysicsSystem3D* system_ = nullptr;
    uint64_t id_ = 0;
    bool registered_ = false;
};

}  // namespace engine
