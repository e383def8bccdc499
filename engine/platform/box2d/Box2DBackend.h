/*
 * Declares a physics backend that owns a Box2D world and deals with its callers in ids instead of
 * Box2D pointers. Two maps lead from those ids to records holding the body or the fixtures, and
 * the records refer to each other by id. The class is also a contact filter and a contact
 * listener, through private bases, so Box2D can call back into it during a step while its users
 * see just the PhysicsBackend2D side.
 */
#pragma once
// The 2D physics world on Box2D: bodies and fixtures under our ids, layer filtering, first-touch capture.

#include <box2d/box2d.h>

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsBackend2D.h"

namespace engine {

class Box2DBackend final : public PhysicsBackend2D, private b2ContactFilter, private b2ContactListener {
  public:
    Box2DBackend();
    ~Box2DBackend() override;

    void SetGravity(Vector2 gravity) override;
    void SetLayerMatrix(const LayerCollisionMatrix& matrix) override;

    BodyId2D CreateBody(const BodySettings2D& settings, Vector2 position, float angle) override;
    void DestroyBody(BodyId2D body) override;
    void ApplySettings(BodyId2D body, const BodySettings2D& settings) override;
    void SetEnabled(BodyId2D body, bool enabled) override;
    void SetPose(BodyId2D body, Vector2 position, float angle) override;
    Vector2 Position(BodyId2D body) const override;
    float Angle(BodyId2D body) const override;
    void SetVelocity(BodyId2D body, Vector2 velocity) override;
    Vector2 Velocity(BodyId2D body) const override;
    void SetAngularVelocity(BodyId2D body, float radiansPerSecond) override;
    float AngularVelocity(BodyId2D body) const override;
    void ApplyForce(BodyId2D body, Vector2 force, Vector2 worldPoint, bool impulse) override;
    void ApplyTorque(BodyId2D body, float torque, bool impulse) override;
    float Mass(BodyId2D body) const override;
    Vector2 WorldCenterOfMass(BodyId2D body) const override;

    ShapeId2D CreateShape(BodyId2D body, const ShapeDef2D& def) override;
    void DestroyShape(ShapeId2D shape) override;
    void SetShapeLayer(ShapeId2D shape, int layer) override;

    void Step(float dt) override;

    void TouchingContacts(std::vector<ContactInfo2D>& out) const override;
    void OverlappingShapes(ShapeId2D shape, std::vector<ShapeId2D>& out) const override;
    bool TestPoint(ShapeId2D shape, Vector2 point) const override;
    void QueryPoint(Vector2 point, std::vector<ShapeId2D>& out) const override;
    void QueryGeometry(const ShapeGeometry2D& world, std::vector<ShapeId2D>& out) const override;
    void RayCast(Vector2 from, Vector2 to, std::vector<RayHitInfo2D>& out) const override;

  private:
    struct BodyRecord {
        b2Body* body = nullptr;
        BodySettings2D settings;
        // Destroying a b2Body also frees its fixtures, so these ids tell which shape records hold
        // pointers that die with the body.
        std::vector<ShapeId2D> shapes;
    };
    // One shape can need several fixtures, since a Box2D shape is a single convex piece or
    // segment: a chain of four points gives up to three edges.
    struct ShapeRecord {
        BodyId2D body = NO_BODY_2D;
        std::vector<b2Fixture*> fixtures;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    // Box2D calls this while the world is locked, so bodies and fixtures must not be created or
    // destroyed from here.
    void BeginContact(b2Contact* contact) override;

    b2Body* Find(BodyId2D body) const;
    void ApplyMass(BodyRecord& record);
    static ContactInfo2D Describe(const b2Contact& contact);

    // The world owns each b2Body and b2Fixture; the pointers kept in the maps below own nothing.
    b2World world_;
    std::unordered_map<BodyId2D, BodyRecord> bodies_;
    std::unordered_map<ShapeId2D, ShapeRecord> shapes_;
    BodyId2D nextBody_ = 1;
    ShapeId2D nextShape_ = 1;
    LayerCollisionMatrix matrix_;
    // Pairs that began touching in the current step, as they met before the solver ran.
    std::map<std::pair<ShapeId2D, ShapeId2D>, ContactInfo2D> firstTouch_;
};

}  // namespace engine
