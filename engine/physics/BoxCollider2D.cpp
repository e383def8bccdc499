/*
 * Turns size and offset into a single four-cornered polygon, listed counter-clockwise from the
 * lower left; negative sizes count as positive.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::FillLocalGeometry(ShapeGeometry2D& out) const {
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    // Without width or height there is no area, so the outline holds zero polygons.
    const bool flat = hx <= 0.0f || hy <= 0.0f;
    out.Reset(ShapeGeometry2D::Kind::Polygons, flat ? 0 : 1);
    if (flat) return;
    out.polygons[0].assign({offset + Vector2{-hx, -hy}, offset + Vector2{hx, -hy}, offset + Vector2{hx, hy},
                            offset + Vector2{-hx, hy}});
}

}  // namespace engine
