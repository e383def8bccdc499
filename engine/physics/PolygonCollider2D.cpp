#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"

namespace engine {

ShapeGeometry2D PolygonCollider2D::LocalGeometry() const {
    if (points != splitPoints_) {
        splitPoints_ = points;
        pieces_ = DecomposeConvex(points);
    }
    ShapeGeometry2D g;
    g.kind = ShapeGeometry2D::Kind::Polygons;
    g.polygons = pieces_;
    for (auto& piece : g.polygons)
        for (Vector2& p : piece) p += offset;
    return g;
}

}  // namespace engine
