/*
 * Tells whether an outline holds anything to build and computes the box around it.
 */
#include "engine/physics/ShapeGeometry2D.h"

#include <algorithm>
#include <limits>

namespace engine {

bool ShapeGeometry2D::empty() const {
    switch (kind) {
        case Kind::Circle:
            return radius <= 0.0f;
        case Kind::Polygons:
            return polygons.empty();
        case Kind::Edges:
            // A line needs two points.
            return chain.size() < 2;
    }
    return true;
}

Rect ShapeGeometry2D::Bounds() const {
    if (kind == Kind::Circle) return {center.x - radius, center.y - radius, 2 * radius, 2 * radius};
    constexpr float BIG = std::numeric_limits<float>::max();
    // The box starts inside out, so the first point sets both corners. If no point comes, lo stays
    // above hi and an empty Rect is returned.
    Vector2 lo{BIG, BIG}, hi{-BIG, -BIG};
    auto grow = [&](Vector2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    };
    for (const auto& piece : polygons)
        for (Vector2 p : piece) grow(p);
    for (Vector2 p : chain) grow(p);
    if (lo.x > hi.x) return {};
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
