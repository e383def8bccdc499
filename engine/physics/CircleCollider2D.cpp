/*
 * Describes the collider as a circle around the offset; a negative radius counts as positive.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::FillLocalGeometry(ShapeGeometry2D& out) const {
    out.Reset(ShapeGeometry2D::Kind::Circle);
    out.center = offset;
    out.radius = std::fabs(radius);
}

}  // namespace engine
