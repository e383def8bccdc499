#pragma once
// A vector's component by axis index (0 = x, 1 = y), for code that treats both axes alike.

#include "engine/core/Math.h"

namespace engine {

inline float& AxisOf(Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
inline float AxisOf(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace engine
