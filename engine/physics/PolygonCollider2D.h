#pragma once
// A collider shaped by an outline of points (convex or not, either winding), split into convex pieces.

#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
  public:
    // Corners in the object's space around the offset; fewer than three make no shape.
    std::vector<Vector2> points;

    void FillLocalGeometry(ShapeGeometry2D& out) const override;

  private:
    // The split is kept until the points change.
    mutable std::vector<Vector2> splitPoints_;
    mutable std::vector<std::vector<Vector2>> pieces_;
};

}  // namespace engine
