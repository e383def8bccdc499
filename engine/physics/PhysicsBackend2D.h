#pragma once
// The 2D rigid-body world behind PhysicsSystem2D, in world units and radians. The platform library
// provides the implementation; the engine only sees this interface.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/ShapeGeometry2D.h"

namespace engine {

using BodyId2D = uint32_t;
using ShapeId2D = uint32_t;
constexpr uint32_t NO_BODY_2D = 0;
constexpr uint32_t NO_SHAPE_2D = 0;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

struct BodySettings2D {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1.0f;
    float linearDamping = 0.0f;
    float angularDamping = 0.05f;
    bool fixedRotation = false;
    bool continuous = false;  // sweeps against moving bodies too, for fast small things
    bool autoMass = false;    // mass from the shapes' density and area instead of `mass`
    float mass = 1.0f;
    bool operator==(const BodySettings2D&) const = default;
};

// One collider's outline in its body's frame, with its surface.
struct ShapeDef2D {
    ShapeGeometry2D geometry;
    float friction = 0.4f;
    float restitution = 0.0f;
    float density = 1.0f;
    bool sensor = false;  // overlaps only; no collision response
    int layer = 0;
    bool operator==(const ShapeDef2D&) const = default;
};

// A touching pair of solid shapes after a step; the normal points from a to b. A pair that met in
// this step is described as it met, before the solver pushed it apart.
struct ContactInfo2D {
    ShapeId2D a = NO_SHAPE_2D;
    ShapeId2D b = NO_SHAPE_2D;
    Vector2 normal;
    int pointCount = 0;
    std::array<Vector2, 2> points{};
    std::array<float, 2> separations{};
    Vector2 relativeVelocity;  // of b relative to a at the first point (as they met, in the step they met)
};

struct RayHitInfo2D {
    ShapeId2D shape = NO_SHAPE_2D;
    Vector2 point;
    Vector2 normal;
    float fraction = 0.0f;  // along the cast segment, 0..1
};

class PhysicsBackend2D {
  public:
    virtual ~PhysicsBackend2D() = default;

    virtual void SetGravity(Vector2 gravity) = 0;
    // Solid shapes whose layers do not collide pass through each other.
    virtual void SetLayerMatrix(const LayerCollisionMatrix& matrix) = 0;

    virtual BodyId2D CreateBody(const BodySettings2D& settings, Vector2 position, float angle) = 0;
    // Also destroys the body's shapes.
    virtual void DestroyBody(BodyId2D body) = 0;
    virtual void ApplySettings(BodyId2D body, const BodySettings2D& settings) = 0;
    // A disabled body keeps its state but takes no part in steps, contacts or queries.
    virtual void SetEnabled(BodyId2D body, bool enabled) = 0;
    virtual void SetPose(BodyId2D body, Vector2 position, float angle) = 0;
    virtual Vector2 Position(BodyId2D body) const = 0;
    virtual float Angle(BodyId2D body) const = 0;
    virtual void SetVelocity(BodyId2D body, Vector2 velocity) = 0;
    virtual Vector2 Velocity(BodyId2D body) const = 0;
    virtual void SetAngularVelocity(BodyId2D body, float radiansPerSecond) = 0;
    virtual float AngularVelocity(BodyId2D body) const = 0;
    // A force acts over the next step; an impulse changes the velocity at once.
    virtual void ApplyForce(BodyId2D body, Vector2 force, Vector2 worldPoint, bool impulse) = 0;
    virtual void ApplyTorque(BodyId2D body, float torque, bool impulse) = 0;
    virtual float Mass(BodyId2D body) const = 0;
    virtual Vector2 WorldCenterOfMass(BodyId2D body) const = 0;

    virtual ShapeId2D CreateShape(BodyId2D body, const ShapeDef2D& def) = 0;
    virtual void DestroyShape(ShapeId2D shape) = 0;
    virtual void SetShapeLayer(ShapeId2D shape, int layer) = 0;

    virtual void Step(float dt) = 0;

    // Solid pairs touching now (sensors never appear here).
    virtual void TouchingContacts(std::vector<ContactInfo2D>& out) const = 0;
    // Shapes of other bodies overlapping this one, whatever their kind and body type.
    virtual void OverlappingShapes(ShapeId2D shape, std::vector<ShapeId2D>& out) const = 0;
    virtual bool TestPoint(ShapeId2D shape, Vector2 point) const = 0;
    virtual void QueryPoint(Vector2 point, std::vector<ShapeId2D>& out) const = 0;
    // Shapes overlapping a world-space outline.
    virtual void QueryGeometry(const ShapeGeometry2D& world, std::vector<ShapeId2D>& out) const = 0;
    // Every shape the segment crosses, in no particular order.
    virtual void RayCast(Vector2 from, Vector2 to, std::vector<RayHitInfo2D>& out) const = 0;
};

}  // namespace engine
