// Outlines of any shape become convex pieces that cover exactly the same area.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PolygonDecomposition.h"

using namespace engine;

namespace {

// The signed area by the shoelace formula, positive for counter-clockwise outlines and negative
// for clockwise ones. For the unit square the cross products are 0, 1, 1 and 0, and half their sum
// is 1.
float Area(const std::vector<Vector2>& p) {
    float a = 0.0f;
    for (size_t i = 0; i < p.size(); ++i)
        a += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
    return a * 0.5f;
}

bool ConvexCounterClockwise(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of the steps from a to b and from a to c is negative for a right turn.
        // The small tolerance lets corners on a straight line pass despite rounding.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
    }
    return true;
}

// Corners on the unit circle, counter-clockwise from (1, 0). Twelve of them enclose 12 / 2 *
// sin(30 degrees) = 3, the area expected in the table below.
std::vector<Vector2> RegularPolygon(int corners) {
    std::vector<Vector2> p;
    for (int i = 0; i < corners; ++i) {
        const float a = 2.0f * math::PI * static_cast<float>(i) / static_cast<float>(corners);
        p.push_back({std::cos(a), std::sin(a)});
    }
    return p;
}

TEST(PolygonDecomposition, PiecesAreConvexSmallAndCoverTheOutline) {
    // maxPieces is an upper limit, not an exact count, so a decomposition into fewer pieces still
    // passes.
    struct Case {
        const char* name;
        std::vector<Vector2> outline;
        float area;
        size_t maxPieces;
    };
    // The star, like the second square, is listed clockwise, yet its pieces must come out
    // counter-clockwise. The L is a 2 x 2 square without a 1 x 1 corner, hence the area of 3.
    const std::vector<Case> cases = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1.0f, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3.0f, 2},
        {"twelve corners", RegularPolygon(12), 3.0f, 3},
        {"repeated and collinear points", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}}, 1.0f, 1},
        {"star", {{0, 3}, {1, 1}, {3, 0}, {1, -1}, {0, -3}, {-1, -1}, {-3, 0}, {-1, 1}}, 12.0f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto pieces = DecomposeConvex(c.outline);
        ASSERT_FALSE(pieces.empty());
        EXPECT_LE(pieces.size(), c.maxPieces);
        float total = 0.0f;
        for (const auto& piece : pieces) {
            EXPECT_LE(static_cast<int>(piece.size()), MAX_PIECE_CORNERS);
            EXPECT_TRUE(ConvexCounterClockwise(piece));
            total += Area(piece);
        }
        // A gap between pieces lowers the total, and an overlap raises it. Since Area is signed, a
        // piece with the wrong winding would lower it too.
        EXPECT_NEAR(total, c.area, 1e-4f);
    }
}

TEST(PolygonDecomposition, OutlinesWithoutAreaGiveNothing) {
    EXPECT_TRUE(DecomposeConvex({}).empty());
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}}).empty());
    // Three different points, but on one line.
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 1}, {2, 2}}).empty());
    // Four points of which only two differ, so counting corners is not enough to reject it.
    EXPECT_TRUE(DecomposeConvex({{0, 0}, {1, 0}, {1, 0}, {0, 0}}).empty());
}

}  // namespace
