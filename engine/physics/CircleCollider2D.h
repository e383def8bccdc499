#pragma once
// A circle collider; the radius grows with the larger of the object's x and y scale.

#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    void FillLocalGeometry(ShapeGeometry2D& out) const override;
};

}  // namespace engine
