#include "engine/physics/EdgeCollider2D.h"

namespace engine {

ShapeGeometry2D EdgeCollider2D::LocalGeometry() const {
    ShapeGeometry2D g;
    g.kind = ShapeGeometry2D::Kind::Edges;
    g.chain.reserve(points.size());
    for (Vector2 p : points) g.chain.push_back(p + offset);
    return g;
}

}  // namespace engine
