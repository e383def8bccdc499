#pragma once
// Runs the 2D physics world at the engine's fixed step: pushes transforms moved by code and changed
// colliders into it, steps it, writes moved bodies back to their transforms, and delivers contact and
// trigger callbacks after the step (never from inside the world's own step). Also answers queries.

#include <limits>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/ContactPairs.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/PhysicsBackend2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Collider2D;
class Rigidbody2D;

class PhysicsSystem2D : public EngineSystem {
  public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    explicit PhysicsSystem2D(Engine& engine);
    ~PhysicsSystem2D() override;

    int order() const override { return -100; }
    void PhysicsStep(float dt) override;
    void AfterPhysicsStep() override;

    // --- world settings ---
    Vector2 gravity() const { return gravity_; }
    void SetGravity(Vector2 value);
    // Collisions and trigger overlaps between objects of the two layers on or off.
    void SetLayerCollision(int layerA, int layerB, bool collide);
    bool LayersCollide(int layerA, int layerB) const { return matrix_.Collides(layerA, layerB); }
    // Whether queries (points, circles, boxes, rays) find trigger colliders.
    bool queriesHitTriggers = true;

    // --- queries; with several answers the collider nearest the camera (lowest z) comes first ---
    Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = ALL_LAYERS);
    std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask = ALL_LAYERS);
    Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask = ALL_LAYERS);
    std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                           uint32_t layerMask = ALL_LAYERS);
    // Colliders that contain the origin are hit at distance 0; a zero direction tests only the origin.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                         uint32_t layerMask = ALL_LAYERS);
    // Every collider along the ray, nearest first.
    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                         float distance = INFINITE_DISTANCE, uint32_t layerMask = ALL_LAYERS);

    // Brings the world up to date with the scene; runs before each step and each query.
    void Sync();
    bool IsTouching(const Collider2D& a, const Collider2D& b) const;
    bool TestPoint(const Collider2D& collider, Vector2 point);

    // --- kept by the components themselves ---
    void Register(Rigidbody2D& body);
    void Unregister(Rigidbody2D& body);  // disabled: the body keeps its state
    void Forget(Rigidbody2D& body);      // destroyed
    void Register(Collider2D& collider);
    void Unregister(Collider2D& collider);
    PhysicsBackend2D& backend() { return *backend_; }

  private:
    struct PendingEvent {
        bool trigger = false;
        ContactPairs<Collider2D, ContactInfo2D>::Event event;
    };

    void SyncBody(Rigidbody2D& body);
    void SyncCollider(Collider2D& collider);
    void DropShape(Collider2D& collider);
    void WriteBack();
    void CollectContacts();
    void CollectTriggers();
    void Queue(bool trigger, std::vector<ContactPairs<Collider2D, ContactInfo2D>::Event>& events);
    void Deliver(const PendingEvent& pending);
    void DeliverTo(Collider2D& self, Collider2D& other, const PendingEvent& pending, bool selfIsB);
    Collider2D* Owner(ShapeId2D shape) const;
    bool Accepts(const Collider2D& collider, uint32_t layerMask) const;
    std::vector<Collider2D*> Collect(const std::vector<ShapeId2D>& shapes, uint32_t layerMask) const;

    std::unique_ptr<PhysicsBackend2D> backend_;
    Vector2 gravity_{0.0f, -9.81f};
    LayerCollisionMatrix matrix_;
    bool matrixDirty_ = false;
    std::vector<Rigidbody2D*> bodies_;     // enabled ones
    std::vector<Rigidbody2D*> allBodies_;  // every one that has a body, enabled or not
    std::vector<Collider2D*> colliders_;   // enabled ones
    std::unordered_map<ShapeId2D, Collider2D*> shapeOwners_;
    uint64_t nextColliderId_ = 1;
    ContactPairs<Collider2D, ContactInfo2D> touching_;
    ContactPairs<Collider2D, ContactInfo2D> overlapping_;
    std::vector<PendingEvent> pending_;
    // Scratch lists reused every step.
    std::vector<ContactInfo2D> contacts_;
    std::vector<ShapeId2D> shapes_;
    std::vector<ContactPairs<Collider2D, ContactInfo2D>::Event> events_;
};

}  // namespace engine
