#pragma once
// The outline of one 2D collider as the physics world takes it: a circle, convex pieces or a line.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ShapeGeometry2D {
    enum class Kind { Circle, Polygons, Edges };
    Kind kind = Kind::Polygons;
    Vector2 center;                              // Circle
    float radius = 0.0f;                         // Circle
    std::vector<std::vector<Vector2>> polygons;  // Polygons: convex pieces of at most 8 corners
    std::vector<Vector2> chain;                  // Edges: a line through consecutive points

    bool empty() const;
    // Maps every point; a circle's radius is scaled by radiusScale.
    template <class F>
    ShapeGeometry2D Mapped(F&& map, float radiusScale) const {
        ShapeGeometry2D out;
        out.kind = kind;
        out.center = map(center);
        out.radius = radius * radiusScale;
        out.polygons.reserve(polygons.size());
        for (const auto& piece : polygons) {
            auto& mapped = out.polygons.emplace_back();
            mapped.reserve(piece.size());
            for (Vector2 p : piece) mapped.push_back(map(p));
        }
        out.chain.reserve(chain.size());
        for (Vector2 p : chain) out.chain.push_back(map(p));
        return out;
    }
    // Axis-aligned box around the outline.
    Rect Bounds() const;
    bool operator==(const ShapeGeometry2D&) const = default;
};

}  // namespace engine
