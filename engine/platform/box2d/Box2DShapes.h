#pragma once
// Turns our collider outlines into Box2D shapes, skipping pieces too small for Box2D to accept.

#include <box2d/box2d.h>

#include <functional>

#include "engine/physics/ShapeGeometry2D.h"

namespace engine {

// Calls visit once per Box2D shape of the outline (one per convex piece or line segment).
void ForEachBox2DShape(const ShapeGeometry2D& geometry, const std::function<void(const b2Shape&)>& visit);

inline b2Vec2 ToB2(Vector2 v) {
    return {v.x, v.y};
}
inline Vector2 FromB2(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace engine
