#pragma once
// What a component learns about a solid 2D contact in OnCollisionEnter2D/Stay2D/Exit2D. Seen from the
// receiver: `collider` is the other side, `otherCollider` the receiver's own.

#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;
class Transform;

struct ContactPoint2D {
    Vector2 point;
    Vector2 normal;           // points from the other collider towards the receiver
    float separation = 0.0f;  // negative while overlapping
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's own collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body, null when static
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    GameObject* gameObject = nullptr;       // the other collider's object
    Transform* transform = nullptr;         // and its transform
    Vector2 relativeVelocity;               // the other's velocity minus the receiver's, at first touch
    std::vector<ContactPoint2D> contacts;   // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
