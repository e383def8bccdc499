#pragma once
// A collider made of line segments through the points (walls, floors); it has no inside.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
  public:
    std::vector<Vector2> points{{-0.5f, 0.0f}, {0.5f, 0.0f}};

    void FillLocalGeometry(ShapeGeometry2D& out) const override;
};

}  // namespace engine
