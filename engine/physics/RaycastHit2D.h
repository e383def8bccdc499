#pragma once
// The result of a 2D ray cast: empty (false) when nothing was hit.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vector2 point;
    Vector2 normal;  // of the surface hit, facing the ray
    float distance = 0.0f;
    float fraction = 0.0f;  // distance / the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
