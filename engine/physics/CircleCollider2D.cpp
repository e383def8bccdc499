#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

ShapeGeometry2D CircleCollider2D::LocalGeometry() const {
    ShapeGeometry2D g;
    g.kind = ShapeGeometry2D::Kind::Circle;
    g.center = offset;
    g.radius = std::fabs(radius);
    return g;
}

}  // namespace engine
