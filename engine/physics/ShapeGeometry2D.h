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
        MapInto(out, map, radiusScale);
        return out;
    }
    // The same into out, reusing its lists (no allocation once they are large enough).
    template <class F>
    void MapInto(ShapeGeometry2D& out, F&& map, float radiusScale) const {
        out.kind = kind;
        out.center = map(center);
        out.radius = radius * radiusScale;
        out.polygons.resize(polygons.size());
        for (size_t i = 0; i < polygons.size(); ++i) {
            auto& mapped = out.polygons[i];
            mapped.resize(polygons[i].size());
            for (size_t k = 0; k < mapped.size(); ++k) mapped[k] = map(polygons[i][k]);
        }
        out.chain.resize(chain.size());
        for (size_t k = 0; k < chain.size(); ++k) out.chain[k] = map(chain[k]);
    }
    // Starts an outline of the kind with that many (unfilled) pieces, keeping the lists' storage.
    void Reset(Kind newKind, size_t pieceCount = 0) {
        kind = newKind;
        center = {};
        radius = 0.0f;
        polygons.resize(pieceCount);
        chain.clear();
    }
    // Axis-aligned box around the outline.
    Rect Bounds() const;
    bool operator==(const ShapeGeometry2D&) const = default;
};

}  // namespace engine
