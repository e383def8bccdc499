#pragma once
// Base of the 2D colliders: an outline on its object that collides, or with isTrigger only reports
// overlaps. It belongs to the nearest Rigidbody2D on its object or a parent; without one it is static
// and follows its object's transform.
//
// Triggers report any overlap with another enabled collider of a colliding layer, whether or not
// either side has a Rigidbody2D. Solid contacts need at least one dynamic body.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsBackend2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/ShapeGeometry2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class PhysicsSystem2D;
class Rigidbody2D;

class Collider2D : public Component {
  public:
    Vector2 offset;
    bool isTrigger = false;
    PhysicsMaterial2D material;
    float density = 1.0f;  // for a body with useAutoMass

    // The body this collider moves with, or null when it is static.
    Rigidbody2D* attachedRigidbody() const { return attached_.get(); }
    // World-space box around the outline.
    Rect bounds() const;
    bool OverlapPoint(Vector2 worldPoint) const;
    // True while a solid contact or a trigger overlap with the other collider holds (as of the last step).
    bool IsTouching(const Collider2D& other) const;

    // The outline in the object's own space, before its transform (offset included).
    ShapeGeometry2D LocalGeometry() const {
        ShapeGeometry2D g;
        FillLocalGeometry(g);
        return g;
    }
    // The same into out, reusing its storage: the physics sync calls it every step.
    virtual void FillLocalGeometry(ShapeGeometry2D& out) const = 0;

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class PhysicsSystem2D;
    PhysicsSystem2D* system_ = nullptr;
    uint64_t id_ = 0;  // stable across shape rebuilds; orders contact pairs
    bool registered_ = false;
    ShapeId2D shape_ = NO_SHAPE_2D;
    BodyId2D shapeBody_ = NO_BODY_2D;
    BodyId2D ownBody_ = NO_BODY_2D;  // the static body of a collider without a rigidbody
    ShapeDef2D appliedDef_;
    // Each step's outline is built here, in lists sized for this collider, so a step allocates nothing.
    ShapeGeometry2D syncLocal_;
    ShapeDef2D syncDef_;
    Handle<Rigidbody2D> attached_;
    Vector2 ownPosition_;
    float ownRotation_ = 0.0f;
};

}  // namespace engine
