/*
 * Copies the points in their order into the chain, each shifted by the offset.
 */
#include "engine/physics/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::FillLocalGeometry(ShapeGeometry2D& out) const {
    out.Reset(ShapeGeometry2D::Kind::Edges);
    for (Vector2 p : points) out.chain.push_back(p + offset);
}

}  // namespace engine
