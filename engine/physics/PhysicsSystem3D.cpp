/*
 * Detects trigger overlaps by comparing the bounds of registered colliders pair by pair, and
 * answers rays by asking each collider in turn; it moves nothing and resolves no collisions.
 * PhysicsStep and Unregister put events into pending_, and AfterPhysicsStep passes them to
 * listeners and empties the list.
 */
#include "engine/physics/PhysicsSystem3D.h"

#include <algorithm>

#include "engine/physics/ContactReceivers.h"
#include "engine/physics/ITriggerListener3D.h"

namespace engine {

PhysicsSystem3D::PhysicsSystem3D(Engine& engine) : EngineSystem(engine) {}

PhysicsSystem3D::~PhysicsSystem3D() {
    for (Collider* c : colliders_) {
        c->system_ = nullptr;
        c->registered_ = false;
    }
}

void PhysicsSystem3D::Register(Collider& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    collider.system_ = this;
    // The id is kept when the collider is registered again, so pair and hit order stay stable.
    if (collider.id_ == 0) collider.id_ = nextId_++;
    colliders_.push_back(&collider);
}

void PhysicsSystem3D::Unregister(Collider& collider) {
    if (!collider.registered_) return;
    collider.registered_ = false;
    std::erase(colliders_, &collider);
    // Removal goes straight into pending_, so these events are delivered with the next or current
    // round of callbacks.
    overlapping_.Remove(collider.id_, pending_);
}

std::vector<RaycastHit> PhysicsSystem3D::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                                    bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const Vector3 direction = ray.direction.Normalized();
    // A zero direction hits nothing. Otherwise the unit length lets maxDistance count in world
    // units.
    if (direction == Vector3{}) return hits;
    const Ray unit{ray.origin, direction};
    for (Collider* c : colliders_) {
        if (!c->isActiveAndEnabled() || !(LayerBit(c->gameObject().layer) & layerMask)) continue;
        if (c->isTrigger && !hitTriggers) continue;
        RaycastHit hit;
        if (c->Raycast(unit, maxDistance, hit)) hits.push_back(hit);
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
    });
    return hits;
}

bool PhysicsSystem3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                              bool hitTriggers) const {
    auto hits = RaycastAll(ray, maxDistance, layerMask, hitTriggers);
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

void PhysicsSystem3D::PhysicsStep(float) {
    overlapping_.Begin();
    std::vector<Bounds> bounds;
    bounds.reserve(colliders_.size());
    // Each box is fetched once and shares its index with colliders_, so neither list may change
    // before the loops end.
    for (Collider* c : colliders_) bounds.push_back(c->bounds());
    for (size_t i = 0; i < colliders_.size(); ++i)
        for (size_t j = i + 1; j < colliders_.size(); ++j) {
            Collider* a = colliders_[i];
            Collider* b = colliders_[j];
            // At least one side must be a trigger; two solid colliders produce no event here.
            if (!a->isTrigger && !b->isTrigger) continue;
            if (&a->gameObject() == &b->gameObject()) continue;
            if (!matrix_.Collides(a->gameObject().layer, b->gameObject().layer)) continue;
            if (!bounds[i].Intersects(bounds[j])) continue;
            if (a->id_ < b->id_)
                overlapping_.Report(a->id_, *a, b->id_, *b, {}, pending_);
            else
                overlapping_.Report(b->id_, *b, a->id_, *a, {}, pending_);
        }
    overlapping_.End(pending_);
}

void PhysicsSystem3D::AfterPhysicsStep() {
    for (size_t i = 0; i < pending_.size(); ++i) {
        // Copied because a callback may unregister a collider, which appends to pending_ and can
        // move its contents.
        const Pairs::Event event = pending_[i];
        Deliver(event);
    }
    pending_.clear();
}

void PhysicsSystem3D::Deliver(const Pairs::Event& event) {
    auto tell = [&](Collider& self, Collider& other) {
        ForEachContactReceiver(self.gameObject(), nullptr, [&](Component& c) {
            // Components that do not implement the listener interface are passed over.
            auto* listener = dynamic_cast<ITriggerListener3D*>(&c);
            if (!listener) return;
            if (event.phase == ContactPhase::Enter)
                listener->OnTriggerEnter3D(other);
            else if (event.phase == ContactPhase::Stay)
                listener->OnTriggerStay3D(other);
            else
                listener->OnTriggerExit3D(other);
        });
    };
    if (event.a && event.b) tell(*event.a, *event.b);
    // Tested again because the first round of callbacks may have destroyed either collider.
    if (event.a && event.b) tell(*event.b, *event.a);
}

}  // namespace engine
