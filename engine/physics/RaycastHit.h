#pragma once
// The nearest thing a 3D-style ray hit: empty (false) when nothing was hit.

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;  // of the surface hit, facing the ray
    float distance = 0.0f;
    Vector2 textureCoord;  // 0..1 across a QuadCollider; (0, 0) on other colliders

    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
    Transform* transform() const { return collider ? &collider->transform() : nullptr; }
    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
