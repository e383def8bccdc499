#pragma once
// A rectangle collider of the given size around the offset.

#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1.0f, 1.0f};

    void FillLocalGeometry(ShapeGeometry2D& out) const override;
};

}  // namespace engine
