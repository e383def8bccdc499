/*
 * Breaks a collider outline into Box2D shapes and hands them to a callback one by one. Circles and
 * segments are checked on the spot, while polygon pieces first pass a filter that welds close
 * corners and rejects what would be left degenerate. The shapes live on the stack, so a visitor
 * must copy what it wants to keep, as fixture creation does.
 */
#include "engine/platform/box2d/Box2DShapes.h"

#include <cmath>
#include <vector>

namespace engine {
namespace {

// Box2D merges corners closer than half a linear slop; a piece left with under three fails.
bool UsablePiece(const std::vector<Vector2>& piece, std::vector<b2Vec2>& out) {
    out.clear();
    constexpr float WELD = 0.5f * b2_linearSlop;
    for (Vector2 p : piece) {
        bool unique = true;
        for (const b2Vec2& q : out)
            if (b2DistanceSquared(ToB2(p), q) < WELD * WELD) unique = false;
        if (unique) out.push_back(ToB2(p));
    }
    // The count is checked after welding: a square with two coinciding corners passes as a
    // triangle, a triangle with two is dropped.
    if (out.size() < 3 || out.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    float area = 0.0f;
    for (size_t i = 0; i < out.size(); ++i) area += b2Cross(out[i], out[(i + 1) % out.size()]);
    // The cross products add up to twice the signed area, so fabs accepts either winding. Corners
    // on one line give zero and are rejected.
    return std::fabs(area) * 0.5f > b2_linearSlop * b2_linearSlop;
}

}  // namespace

void ForEachBox2DShape(const ShapeGeometry2D& geometry, const std::function<void(const b2Shape&)>& visit) {
    switch (geometry.kind) {
        case ShapeGeometry2D::Kind::Circle: {
            if (geometry.radius <= 0.0f) return;
            b2CircleShape circle;
            circle.m_p = ToB2(geometry.center);
            circle.m_radius = geometry.radius;
            visit(circle);
            return;
        }
        case ShapeGeometry2D::Kind::Polygons: {
            std::vector<b2Vec2> corners;
            for (const auto& piece : geometry.polygons) {
                if (!UsablePiece(piece, corners)) continue;
                b2PolygonShape polygon;
                polygon.Set(corners.data(), static_cast<int32>(corners.size()));
                visit(polygon);
            }
            return;
        }
        case ShapeGeometry2D::Kind::Edges:
            // Writing i + 1 on the left keeps an empty chain from wrapping below zero. Three
            // points give two edges, and the last point is not joined to the first.
            for (size_t i = 0; i + 1 < geometry.chain.size(); ++i) {
                const b2Vec2 a = ToB2(geometry.chain[i]), b = ToB2(geometry.chain[i + 1]);
                if (b2Distance(a, b) <= b2_linearSlop) continue;
                b2EdgeShape edge;
                edge.SetTwoSided(a, b);
                visit(edge);
            }
            return;
    }
}

}  // namespace engine
