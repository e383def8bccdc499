/*
 * Turns an outline into convex pieces in stages. The points are cleaned and put in
 * counter-clockwise order, cut into triangles unless they already form one small convex piece, and
 * neighbouring pieces are then merged greedily. Until the end a piece is a list of indices into
 * the one cleaned point list, so shared edges are found by comparing integers. The ear, convexity
 * and merge tests all rely on the counter-clockwise order.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float WELD_DISTANCE = 1e-4f;

// Twice the signed area of triangle o, a, b: positive when b lies left of the line from o to a.
// For (0, 0), (1, 0), (0, 1) it is 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum over the closed outline; positive when the corners run counter-clockwise.
float SignedArea(const std::vector<Vector2>& p) {
    float area = 0.0f;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

// Drops repeated points and points on a straight line between their neighbours.
std::vector<Vector2> Clean(const std::vector<Vector2>& outline) {
    std::vector<Vector2> p;
    for (Vector2 v : outline)
        if (p.empty() || Vector2::Distance(p.back(), v) > WELD_DISTANCE) p.push_back(v);
    while (p.size() > 1 && Vector2::Distance(p.front(), p.back()) <= WELD_DISTANCE) p.pop_back();
    bool removed = true;
    // Removing a point gives its neighbours new neighbours, so the scan starts over after each
    // removal. It may end with two points, which DecomposeConvex rejects.
    while (removed && p.size() >= 3) {
        removed = false;
        for (size_t i = 0; i < p.size(); ++i) {
            const Vector2 prev = p[(i + p.size() - 1) % p.size()], next = p[(i + 1) % p.size()];
            // Dividing by both edge lengths leaves the sine of the turn, so the test does not
            // depend on the polygon's size. The floor avoids a division by zero.
            const float scale =
                std::max(Vector2::Distance(prev, p[i]) * Vector2::Distance(p[i], next), 1e-12f);
            if (std::fabs(Cross(prev, p[i], next)) / scale < 1e-5f) {
                p.erase(p.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<Vector2>& pts, const std::vector<int>& poly) {
    const size_t n = poly.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = pts[static_cast<size_t>(poly[i])], b = pts[static_cast<size_t>(poly[(i + 1) % n])],
                      c = pts[static_cast<size_t>(poly[(i + 2) % n])];
        // A right turn beyond the rounding tolerance makes the piece concave; straight corners
        // pass.
        if (Cross(a, b, c) < -1e-7f) return false;
    }
    return true;
}

// Needs a, b, c counter-clockwise. Points on the border count as inside, so they block an ear as
// well.
bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

// Cuts off one left-turning corner at a time whose triangle holds no other remaining point. Each
// cut removes one index, so an L shape of 6 corners cut to the end gives 4 triangles.
std::vector<std::vector<int>> EarClip(const std::vector<Vector2>& pts) {
    std::vector<int> remaining(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) remaining[i] = static_cast<int>(i);
    std::vector<std::vector<int>> triangles;
    while (remaining.size() > 3) {
        const size_t n = remaining.size();
        bool clipped = false;
        for (size_t i = 0; i < n && !clipped; ++i) {
            const int ip = remaining[(i + n - 1) % n], ic = remaining[i], in = remaining[(i + 1) % n];
            const Vector2 a = pts[static_cast<size_t>(ip)], b = pts[static_cast<size_t>(ic)],
                          c = pts[static_cast<size_t>(in)];
            if (Cross(a, b, c) <= 0.0f) continue;
            bool empty = true;
            for (int other : remaining)
                if (other != ip && other != ic && other != in &&
                    InsideTriangle(pts[static_cast<size_t>(other)], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.push_back({ip, ic, in});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) break;  // self-crossing outline: keep what was found
    }
    if (remaining.size() == 3) triangles.push_back(remaining);
    return triangles;
}

// Joins two pieces along a shared edge when the result stays convex and small enough.
bool TryMerge(const std::vector<Vector2>& pts, const std::vector<int>& p, const std::vector<int>& q,
              std::vector<int>& merged) {
    // The two corners of the shared edge are counted once: two triangles make 3 + 3 - 2 = 4
    // corners.
    if (static_cast<int>(p.size() + q.size()) - 2 > MAX_PIECE_CORNERS) return false;
    for (size_t i = 0; i < p.size(); ++i) {
        const int a = p[i], b = p[(i + 1) % p.size()];
        for (size_t j = 0; j < q.size(); ++j) {
            // Both pieces run counter-clockwise, so their shared edge appears in opposite
            // directions.
            if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
            merged.clear();
            // p from b round to a, then q's corners strictly between a and b.
            for (size_t k = 0; k < p.size(); ++k) merged.push_back(p[(i + 1 + k) % p.size()]);
            // With p = {0, 1, 2} and q = {0, 2, 3} the shared edge is 2-0, and merged becomes {0,
            // 1, 2, 3}.
            for (size_t k = 2; k < q.size(); ++k) merged.push_back(q[(j + k) % q.size()]);
            return IsConvex(pts, merged);
        }
    }
    return false;
}

}  // namespace

std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline) {
    std::vector<Vector2> pts = Clean(outline);
    if (pts.size() < 3 || std::fabs(SignedArea(pts)) < 1e-8f) return {};
    if (SignedArea(pts) < 0.0f) std::reverse(pts.begin(), pts.end());

    std::vector<std::vector<int>> pieces;
    std::vector<int> all(pts.size());
    for (size_t i = 0; i < pts.size(); ++i) all[i] = static_cast<int>(i);
    if (IsConvex(pts, all) && static_cast<int>(pts.size()) <= MAX_PIECE_CORNERS)
        pieces.push_back(all);
    else
        pieces = EarClip(pts);

    // Greedy merging of neighbouring pieces keeps the piece count low.
    std::vector<int> merged;
    // A merge shifts the list, so the search restarts. It ends because each merge leaves one piece
    // fewer.
    for (bool changed = true; changed;) {
        changed = false;
        for (size_t i = 0; i < pieces.size() && !changed; ++i)
            for (size_t j = i + 1; j < pieces.size() && !changed; ++j)
                if (TryMerge(pts, pieces[i], pieces[j], merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    changed = true;
                }
    }

    std::vector<std::vector<Vector2>> out;
    for (const auto& piece : pieces) {
        auto& corners = out.emplace_back();
        for (int index : piece) corners.push_back(pts[static_cast<size_t>(index)]);
        // Slivers with almost no area are dropped again.
        if (std::fabs(SignedArea(corners)) < 1e-8f) out.pop_back();
    }
    return out;
}

}  // namespace engine
