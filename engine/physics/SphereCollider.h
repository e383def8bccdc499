#pragma once
// A sphere around the centre; its radius grows with the largest of the object's scales.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
    Vector3 worldCenter() const;
    float worldRadius() const;
};

}  // namespace engine
