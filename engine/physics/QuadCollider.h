#pragma once
// A textured rectangle facing the camera (in the XY plane at the object's depth): a ray hit gives the
// texture coordinate, (0, 0) at the lower-left corner and (1, 1) at the upper-right one. Both faces
// are hit.

#include "engine/physics/Collider.h"

namespace engine {

class QuadCollider : public Collider {
  public:
    Vector2 size{1.0f, 1.0f};

    bool Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds bounds() const override;
    // The texture coordinate of the world point seen straight on, not clamped.
    Vector2 TextureCoordAt(Vector3 worldPoint) const;
};

}  // namespace engine
