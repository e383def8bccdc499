/*
 * Hands out the outline as convex pieces shifted by the offset; the split is kept beside a copy of
 * its points, so a new offset alone costs no new split.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/physics/PolygonDecomposition.h"

namespace engine {

void PolygonCollider2D::FillLocalGeometry(ShapeGeometry2D& out) const {
    if (points != splitPoints_) {
        splitPoints_ = points;
        pieces_ = DecomposeConvex(points);
    }
    out.Reset(ShapeGeometry2D::Kind::Polygons, pieces_.size());
    for (size_t i = 0; i < pieces_.size(); ++i) {
        out.polygons[i] = pieces_[i];
        for (Vector2& p : out.polygons[i]) p += offset;
    }
}

}  // namespace engine
