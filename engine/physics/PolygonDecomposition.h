#pragma once
// Splits a simple polygon (convex or not, either winding) into convex pieces the physics world takes.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

// At most this many corners per piece.
constexpr int MAX_PIECE_CORNERS = 8;

// Counter-clockwise convex pieces covering the polygon. Repeated and collinear points are dropped; a
// polygon with no area gives no pieces. Self-crossing outlines are covered as far as ear clipping gets.
std::vector<std::vector<Vector2>> DecomposeConvex(const std::vector<Vector2>& outline);

}  // namespace engine
