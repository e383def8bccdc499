#pragma once
// Keeps the enabled 3D-style colliders: answers ray casts (nearest hit first) and, at each physics step,
// finds trigger overlaps (by world bounds) and tells ITriggerListener3D components after the step.

#include <limits>
#include <vector>

#include "engine/physics/ContactPairs.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class PhysicsSystem3D : public EngineSystem {
  public:
    static constexpr float INFINITE_DISTANCE = std::numeric_limits<float>::infinity();

    explicit PhysicsSystem3D(Engine& engine);
    ~PhysicsSystem3D() override;

    int order() const override { return -90; }
    void PhysicsStep(float dt) override;
    void AfterPhysicsStep() override;

    // The nearest collider on the ray within maxDistance, on a layer of the mask.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                 uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true) const;
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                       uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true) const;
    // Trigger overlaps between objects of the two layers on or off.
    void SetLayerCollision(int layerA, int layerB, bool collide) {
        matrix_.SetCollision(layerA, layerB, collide);
    }

    void Register(Collider& collider);
    void Unregister(Collider& collider);

  private:
    struct Empty {};
    using Pairs = ContactPairs<Collider, Empty>;
    void Deliver(const Pairs::Event& event);

    std::vector<Collider*> colliders_;
    uint64_t nextId_ = 1;
    LayerCollisionMatrix matrix_;
    Pairs overlapping_;
    std::vector<Pairs::Event> pending_;
};

}  // namespace engine
