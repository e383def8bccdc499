#pragma once
// A box of the given size around the centre, turning and scaling with its object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vector3 size{1.0f, 1.0f, 1.0f};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
};

}  // namespace engine
