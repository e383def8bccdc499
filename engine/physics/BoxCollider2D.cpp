#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

ShapeGeometry2D BoxCollider2D::LocalGeometry() const {
    ShapeGeometry2D g;
    g.kind = ShapeGeometry2D::Kind::Polygons;
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    if (hx <= 0.0f || hy <= 0.0f) return g;
    g.polygons.push_back({offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                          offset + Vector2{-hx, hy}});
    return g;
}

}  // namespace engine
