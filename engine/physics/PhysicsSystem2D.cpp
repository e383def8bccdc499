/*
 * Keeps a backend physics world matched to the scene's bodies and colliders, and turns what that
 * world reports into callbacks and query answers. A step runs Sync, the backend step, WriteBack,
 * then CollectContacts and CollectTriggers; these two only fill pending_, which AfterPhysicsStep
 * empties by calling the components. Bodies are synced before colliders, because a collider
 * attaches only to a body that already exists in the world. Queries run the same Sync and use
 * shapeOwners_ to get from the world's shape ids back to colliders.
 */
#include "engine/physics/PhysicsSystem2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/ContactReceivers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Longest segment cast for an "infinite" ray; far beyond any scene.
constexpr float MAX_RAY_LENGTH = 1.0e4f;
// Child colliders reach their body's frame through world space; rounding must not rebuild them.
constexpr float GEOMETRY_TOLERANCE = 1e-5f;

// Compares each axis on its own: x values 1.0 and 1.000005 count as equal, 1.0 and 1.00002 do not.
bool Near(Vector2 a, Vector2 b) {
    return std::fabs(a.x - b.x) <= GEOMETRY_TOLERANCE && std::fabs(a.y - b.y) <= GEOMETRY_TOLERANCE;
}

// Points are matched by index, so the same outline started from another corner counts as
// different.
bool NearList(const std::vector<Vector2>& a, const std::vector<Vector2>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!Near(a[i], b[i])) return false;
    return true;
}

// Same shape and surface, ignoring the layer.
bool SameShape(const ShapeDef2D& a, const ShapeDef2D& b) {
    const ShapeGeometry2D &ga = a.geometry, &gb = b.geometry;
    // Surface values are copied straight from the collider and compare exactly; only coordinates
    // and radius, which pass through transforms, get the tolerance.
    if (a.friction != b.friction || a.restitution != b.restitution || a.density != b.density ||
        a.sensor != b.sensor || ga.kind != gb.kind || !Near(ga.center, gb.center) ||
        std::fabs(ga.radius - gb.radius) > GEOMETRY_TOLERANCE || ga.polygons.size() != gb.polygons.size() ||
        !NearList(ga.chain, gb.chain))
        return false;
    // The polygon counts were found equal above, so indexing gb.polygons stays in range.
    for (size_t i = 0; i < ga.polygons.size(); ++i)
        if (!NearList(ga.polygons[i], gb.polygons[i])) return false;
    return true;
}

// One factor for the whole outline, where points get one per axis: a scale of (2, -3, 1) gives 3.
// The absolute values keep a mirrored object from yielding a negative factor.
float MaxScale(const Transform& t) {
    const Vector3 s = t.lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// The collider's outline in its body's frame: the body object's position and rotation are the
// body's pose, its scale is part of the outline.
// local and out are the caller's scratch outlines, reused from step to step.
void BodySpaceGeometry(const Collider2D& collider, const Transform& bodyTransform, ShapeGeometry2D& local,
                       ShapeGeometry2D& out) {
    const Transform& own = collider.transform();
    const Vector3 scale = bodyTransform.lossyScale();
    collider.FillLocalGeometry(local);
    // A collider on the body's own object needs only the scale: point (1, 0.5) at scale (2, 3)
    // becomes (2, 1.5). Skipping the trip through world space also avoids its rounding.
    if (&own == &bodyTransform) {
        local.MapInto(
            out,
            [&](Vector2 p) {
                return Vector2{p.x * scale.x, p.y * scale.y};
            },
            MaxScale(own));
        return;
    }
    local.MapInto(
        out,
        [&](Vector2 p) {
            // The inverse transform divides the body's scale out, so it is multiplied back in. For
            // an unrotated body at x = 10 with scale 2, a world point at x = 14 becomes 2, then 4,
            // its true distance from the body.
            const Vector3 q = bodyTransform.InverseTransformPoint(own.TransformPoint(p));
            return Vector2{q.x * scale.x, q.y * scale.y};
        },
        MaxScale(own));
}

// Reverses the view of a contact: normal (0, 1) from a to b becomes (0, -1) once the sides are
// swapped. Points and separations are the same for both sides and stay as they are.
ContactInfo2D Flipped(ContactInfo2D info) {
    std::swap(info.a, info.b);
    info.normal = -info.normal;
    info.relativeVelocity = -info.relativeVelocity;
    return info;
}

ShapeGeometry2D BoxGeometry(Vector2 center, Vector2 size, float angleDegrees) {
    ShapeGeometry2D g;
    g.kind = ShapeGeometry2D::Kind::Polygons;
    const float c = std::cos(angleDegrees * math::DEG2RAD), s = std::sin(angleDegrees * math::DEG2RAD);
    // Half extents are made positive so a negative size cannot reverse the order of the corners.
    // Size (-2, 4) gives 1 and 2; at 90 degrees the first corner (-1, -2) then turns to (2, -1).
    const float hx = std::fabs(size.x) * 0.5f, hy = std::fabs(size.y) * 0.5f;
    auto& corners = g.polygons.emplace_back();
    for (Vector2 p : {Vector2{-hx, -hy}, Vector2{hx, -hy}, Vector2{hx, hy}, Vector2{-hx, hy}})
        corners.push_back(center + Vector2{p.x * c - p.y * s, p.x * s + p.y * c});
    return g;
}

// The sort is stable because Collect has already ordered by id, and colliders at equal z must keep
// that order.
void SortNearestCamera(std::vector<Collider2D*>& colliders) {
    std::stable_sort(colliders.begin(), colliders.end(), [](const Collider2D* a, const Collider2D* b) {
        return a->transform().position().z < b->transform().position().z;
    });
}

// The world the host handed in; an engine built without one cannot simulate bodies.
std::unique_ptr<PhysicsBackend2D> World(const EngineBackends& backends) {
    // A missing factory and a factory that returns null both end in the exception below, so
    // backend_ is never null after construction.
    std::unique_ptr<PhysicsBackend2D> world = backends.physics2D ? backends.physics2D() : nullptr;
    if (!world) throw std::logic_error("2D physics was used on an engine built without a physics backend");
    return world;
}

}  // namespace

PhysicsSystem2D::PhysicsSystem2D(Engine& engine) : EngineSystem(engine), backend_(World(engine.backends())) {
    // Hands over the default gravity, so the world agrees with gravity() even if SetGravity is
    // never called.
    backend_->SetGravity(gravity_);
}

PhysicsSystem2D::~PhysicsSystem2D() {
    // Components that outlive the world must not reach it.
    for (Rigidbody2D* body : allBodies_) {
        // Walks allBodies_ rather than bodies_, since a disabled body still holds a body id and a
        // pointer to this system.
        body->system_ = nullptr;
        body->registered_ = false;
        body->body_ = NO_BODY_2D;
    }
    for (Collider2D* collider : colliders_) {
        collider->system_ = nullptr;
        collider->registered_ = false;
    }
}

void PhysicsSystem2D::SetGravity(Vector2 value) {
    gravity_ = value;
    backend_->SetGravity(value);
}

void PhysicsSystem2D::SetLayerCollision(int layerA, int layerB, bool collide) {
    matrix_.SetCollision(layerA, layerB, collide);
    // The world receives the matrix at the next Sync, once for any number of changes.
    // LayersCollide and CollectTriggers read matrix_ directly and see the change at once.
    matrixDirty_ = true;
}

// ---------------------------------------------------------------- registration

void PhysicsSystem2D::Register(Rigidbody2D& body) {
    if (body.registered_) return;
    body.registered_ = true;
    body.system_ = this;
    bodies_.push_back(&body);
    // Must come before the collider loop: SyncCollider treats a body without a world id as absent
    // and would leave the colliders on static bodies of their own.
    SyncBody(body);
    // Colliders woken before their body move onto it now, so its mass is right at once.
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
}

void PhysicsSystem2D::Unregister(Rigidbody2D& body) {
    if (!body.registered_) return;
    body.registered_ = false;
    std::erase(bodies_, &body);
    // The world body is switched off, not destroyed. Clearing appliedEnabled_ makes SyncBody
    // switch it on again after a later Register if simulated is set. Its colliders move to static
    // bodies of their own at the next sync.
    if (body.body_ != NO_BODY_2D && body.appliedEnabled_) {
        backend_->SetEnabled(body.body_, false);
        body.appliedEnabled_ = false;
    }
}

void PhysicsSystem2D::Forget(Rigidbody2D& body) {
    // Returns at once for a body that is already disabled, but that body still owns a world body,
    // so the cleanup below has to run either way.
    Unregister(body);
    if (body.body_ == NO_BODY_2D) return;
    // The body's shapes go with it; their colliders rebuild on their next sync.
    for (Collider2D* collider : colliders_)
        if (collider->shapeBody_ == body.body_) {
            // Ids are cleared here without DestroyShape because DestroyBody takes the shapes
            // along. A stale id left behind would later reach DestroyShape through DropShape.
            // Disabled colliders need no visit, as Unregister already dropped their shapes.
            shapeOwners_.erase(collider->shape_);
            collider->shape_ = NO_SHAPE_2D;
            collider->shapeBody_ = NO_BODY_2D;
            collider->attached_ = {};
        }
    backend_->DestroyBody(body.body_);
    body.body_ = NO_BODY_2D;
    std::erase(allBodies_, &body);
}

void PhysicsSystem2D::Register(Collider2D& collider) {
    if (collider.registered_) return;
    collider.registered_ = true;
    collider.system_ = this;
    // An id is given once and survives disabling and enabling, so pair order and sort order stay
    // the same. Zero means none given yet, which is why counting starts at 1.
    if (collider.id_ == 0) collider.id_ = nextColliderId_++;
    colliders_.push_back(&collider);
    SyncCollider(collider);
}

void PhysicsSystem2D::Unregister(Collider2D& collider) {
    if (!collider.registered_) return;
    collider.registered_ = false;
    std::erase(colliders_, &collider);
    // Its pairs end now; the other sides hear of it after the next step.
    events_.clear();
    // Contact and trigger pairs are removed in separate rounds because Queue marks a whole list as
    // one kind. Queue also empties events_, so the second round starts clean.
    touching_.Remove(collider.id_, events_);
    Queue(false, events_);
    overlapping_.Remove(collider.id_, events_);
    Queue(true, events_);
    // The shape goes before the body that may carry it; after DestroyBody its id would no longer
    // be valid to destroy.
    DropShape(collider);
    if (collider.ownBody_ != NO_BODY_2D) {
        backend_->DestroyBody(collider.ownBody_);
        collider.ownBody_ = NO_BODY_2D;
    }
    collider.attached_ = {};
}

// Leaves the collider without a shape, which makes the next SyncCollider build a new one. Calling
// it with no shape does nothing.
void PhysicsSystem2D::DropShape(Collider2D& collider) {
    if (collider.shape_ == NO_SHAPE_2D) return;
    shapeOwners_.erase(collider.shape_);
    backend_->DestroyShape(collider.shape_);
    collider.shape_ = NO_SHAPE_2D;
    collider.shapeBody_ = NO_BODY_2D;
}

// ---------------------------------------------------------------- sync

void PhysicsSystem2D::Sync() {
    if (matrixDirty_) {
        backend_->SetLayerMatrix(matrix_);
        matrixDirty_ = false;
    }
    for (Rigidbody2D* body : bodies_) SyncBody(*body);
    for (Collider2D* collider : colliders_) SyncCollider(*collider);
}

// Creates the world body on first use and afterwards sends only what differs from the values last
// sent, kept in the applied and synced fields.
void PhysicsSystem2D::SyncBody(Rigidbody2D& rb) {
    const Transform& t = rb.transform();
    const Vector2 position = t.position().XY();
    const float rotation = t.rotationZ();
    const BodySettings2D settings = rb.Settings();
    if (rb.body_ == NO_BODY_2D) {
        rb.body_ = backend_->CreateBody(settings, position, rotation * math::DEG2RAD);
        rb.applied_ = settings;
        rb.appliedEnabled_ = true;
        rb.syncedPosition_ = position;
        rb.syncedRotation_ = rotation;
        // Velocities set on the component before the world body existed are handed over now. The
        // component counts in degrees and the world in radians, so 180 degrees per second is sent
        // as about 3.14.
        backend_->SetVelocity(rb.body_, rb.velocity_);
        backend_->SetAngularVelocity(rb.body_, rb.angularVelocity_ * math::DEG2RAD);
        allBodies_.push_back(&rb);
    }
    if (!(settings == rb.applied_)) {
        backend_->ApplySettings(rb.body_, settings);
        rb.applied_ = settings;
    }
    // A new body starts enabled, so one created with simulated off is switched off here in the
    // same call.
    if (rb.simulated != rb.appliedEnabled_) {
        backend_->SetEnabled(rb.body_, rb.simulated);
        rb.appliedEnabled_ = rb.simulated;
    }
    // Moved by code since the last step: teleport.
    if (position != rb.syncedPosition_ || rotation != rb.syncedRotation_) {
        backend_->SetPose(rb.body_, position, rotation * math::DEG2RAD);
        rb.syncedPosition_ = position;
        rb.syncedRotation_ = rotation;
    }
}

void PhysicsSystem2D::SyncCollider(Collider2D& collider) {
    Rigidbody2D* rb = collider.gameObject().GetComponentInParent<Rigidbody2D>();
    if (rb && (!rb->registered_ || rb->body_ == NO_BODY_2D)) rb = nullptr;  // a disabled body counts as none

    BodyId2D target;
    const Transform* bodyTransform;
    if (rb) {
        // The collider has come under a usable rigidbody, so its private static body is no longer
        // needed. The shape is dropped first, while the body holding it still exists.
        if (collider.ownBody_ != NO_BODY_2D) {
            if (collider.shapeBody_ == collider.ownBody_) DropShape(collider);
            backend_->DestroyBody(collider.ownBody_);
            collider.ownBody_ = NO_BODY_2D;
        }
        target = rb->body_;
        bodyTransform = &rb->transform();
    } else {
        // Without a usable rigidbody the collider gets a static body at its own transform. That
        // transform then serves as the body frame, so BodySpaceGeometry takes its short path.
        const Transform& t = collider.transform();
        const Vector2 position = t.position().XY();
        const float rotation = t.rotationZ();
        if (collider.ownBody_ == NO_BODY_2D) {
            BodySettings2D settings;
            settings.type = RigidbodyType2D::Static;
            collider.ownBody_ = backend_->CreateBody(settings, position, rotation * math::DEG2RAD);
        } else if (position != collider.ownPosition_ || rotation != collider.ownRotation_) {
            backend_->SetPose(collider.ownBody_, position, rotation * math::DEG2RAD);
        }
        // Remembered so that the next sync moves the static body only if the transform has
        // changed.
        collider.ownPosition_ = position;
        collider.ownRotation_ = rotation;
        target = collider.ownBody_;
        bodyTransform = &t;
    }
    collider.attached_ = rb;

    ShapeDef2D& def = collider.syncDef_;
    BodySpaceGeometry(collider, *bodyTransform, collider.syncLocal_, def.geometry);
    def.friction = collider.material.friction;
    def.restitution = collider.material.bounciness;
    def.density = collider.density;
    def.sensor = collider.isTrigger;
    def.layer = collider.gameObject().layer;

    // A new body, outline or surface value means a new shape: friction going from 0.4 to 0.5
    // rebuilds it. A change of layer alone keeps the shape and goes through SetShapeLayer below.
    if (collider.shape_ != NO_SHAPE_2D &&
        (collider.shapeBody_ != target || !SameShape(def, collider.appliedDef_)))
        DropShape(collider);
    if (collider.shape_ == NO_SHAPE_2D) {
        collider.shape_ = backend_->CreateShape(target, def);
        collider.shapeBody_ = target;
        collider.appliedDef_ = def;
        shapeOwners_[collider.shape_] = &collider;
    } else if (def.layer != collider.appliedDef_.layer) {
        backend_->SetShapeLayer(collider.shape_, def.layer);
        collider.appliedDef_.layer = def.layer;
    }
}

// ---------------------------------------------------------------- step

void PhysicsSystem2D::PhysicsStep(float dt) {
    Sync();
    // Transforms are synced even for an empty step, but the divisions by dt below need a positive
    // value. Move targets stay set until a step that has one.
    if (dt <= 0.0f) return;
    // MovePosition/MoveRotation: a velocity that arrives in one step, given back afterwards.
    struct Move {
        Rigidbody2D* body;
        Vector2 velocity;
        float angularVelocity;
    };
    std::vector<Move> moves;
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->hasMoveTarget_ && !rb->hasRotationTarget_) continue;
        // Both velocities are saved before either is replaced. A target at x = 3 for a body at x =
        // 1 with dt 0.02 needs a velocity of 100, which must not outlast the step.
        moves.push_back({rb, backend_->Velocity(rb->body_), backend_->AngularVelocity(rb->body_)});
        if (rb->hasMoveTarget_)
            backend_->SetVelocity(rb->body_, (rb->moveTarget_ - backend_->Position(rb->body_)) / dt);
        if (rb->hasRotationTarget_)
            backend_->SetAngularVelocity(
                rb->body_, (rb->rotationTarget_ * math::DEG2RAD - backend_->Angle(rb->body_)) / dt);
    }
    backend_->Step(dt);
    for (const Move& move : moves) {
        Rigidbody2D& rb = *move.body;
        if (rb.bodyType == RigidbodyType2D::Kinematic) {
            // Kinematic moves land exactly; dynamic ones keep what the contacts made of them.
            const Vector2 at = rb.hasMoveTarget_ ? rb.moveTarget_ : backend_->Position(rb.body_);
            const float angle =
                rb.hasRotationTarget_ ? rb.rotationTarget_ * math::DEG2RAD : backend_->Angle(rb.body_);
            backend_->SetPose(rb.body_, at, angle);
        }
        // Without this the body would keep travelling at the speed made up for the move.
        backend_->SetVelocity(rb.body_, move.velocity);
        backend_->SetAngularVelocity(rb.body_, move.angularVelocity);
        // A target counts for one step only. The flags are cleared last because the exact landing
        // above still reads them.
        rb.hasMoveTarget_ = rb.hasRotationTarget_ = false;
    }
    WriteBack();
    CollectContacts();
    CollectTriggers();
}

void PhysicsSystem2D::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        // For static and non-simulated bodies the transform stays in charge, so nothing is written
        // back to it.
        if (rb->bodyType == RigidbodyType2D::Static || !rb->simulated) continue;
        Transform& t = rb->transform();
        const Vector2 p = backend_->Position(rb->body_);
        // The world is flat, so the object keeps its own z, which also decides the order of query
        // answers.
        t.SetPosition({p.x, p.y, t.position().z});
        if (!rb->freezeRotation) t.SetRotationZ(backend_->Angle(rb->body_) * math::RAD2DEG);
        // Read back what the transform holds, so only a later change by code counts as a teleport.
        rb->syncedPosition_ = t.position().XY();
        rb->syncedRotation_ = t.rotationZ();
    }
}

void PhysicsSystem2D::CollectContacts() {
    backend_->TouchingContacts(contacts_);
    events_.clear();
    touching_.Begin();
    for (const ContactInfo2D& info : contacts_) {
        Collider2D* a = Owner(info.a);
        Collider2D* b = Owner(info.b);
        if (!a || !b || a == b) continue;
        // Pairs are always reported with the smaller id first, whichever way round the world lists
        // them. Ids 7 and 3 become 3 and 7, and the contact is flipped to match.
        if (a->id_ < b->id_)
            touching_.Report(a->id_, *a, b->id_, *b, info, events_);
        else
            touching_.Report(b->id_, *b, a->id_, *a, Flipped(info), events_);
    }
    touching_.End(events_);
    Queue(false, events_);
}

void PhysicsSystem2D::CollectTriggers() {
    events_.clear();
    overlapping_.Begin();
    const ContactInfo2D none;
    for (Collider2D* trigger : colliders_) {
        if (!trigger->isTrigger || trigger->shape_ == NO_SHAPE_2D) continue;
        backend_->OverlappingShapes(trigger->shape_, shapes_);
        for (ShapeId2D shape : shapes_) {
            Collider2D* other = Owner(shape);
            // Colliders of one object are one thing (static ones each have their own body).
            if (!other || &other->gameObject() == &trigger->gameObject()) continue;
            // The layer matrix is applied here by hand to the overlaps the world returns.
            if (!matrix_.Collides(trigger->gameObject().layer, other->gameObject().layer)) continue;
            // Two overlapping triggers can each list the other; ordering by id makes both visits
            // name the same pair.
            if (trigger->id_ < other->id_)
                overlapping_.Report(trigger->id_, *trigger, other->id_, *other, none, events_);
            else
                overlapping_.Report(other->id_, *other, trigger->id_, *trigger, none, events_);
        }
    }
    overlapping_.End(events_);
    Queue(true, events_);
}

void PhysicsSystem2D::Queue(bool trigger,
                            std::vector<ContactPairs<Collider2D, ContactInfo2D>::Event>& events) {
    // The events are moved out, so the list is emptied afterwards and its spent entries cannot be
    // queued again.
    for (auto& e : events) pending_.push_back({trigger, std::move(e)});
    events.clear();
}

// ---------------------------------------------------------------- callbacks

void PhysicsSystem2D::AfterPhysicsStep() {
    // Index loop over copies: callbacks may end pairs (their exits join the end of this list).
    for (size_t i = 0; i < pending_.size(); ++i) {
        // A callback that disables a collider appends to pending_ and may reallocate it, which
        // would leave a reference dangling. The size is read again each round, so such late events
        // are still delivered in this call.
        const PendingEvent pending = pending_[i];
        Deliver(pending);
    }
    pending_.clear();
}

void PhysicsSystem2D::Deliver(const PendingEvent& pending) {
    Collider2D* a = pending.event.a.get();
    Collider2D* b = pending.event.b.get();
    if (!a || !b) return;  // one side was destroyed: nothing to report it with
    DeliverTo(*a, *b, pending, false);
    // The first callbacks may have destroyed either side, so the handles are tested again before
    // the raw pointers are used.
    if (pending.event.a && pending.event.b) DeliverTo(*b, *a, pending, true);
}

void PhysicsSystem2D::DeliverTo(Collider2D& self, Collider2D& other, const PendingEvent& pending,
                                bool selfIsB) {
    Rigidbody2D* body = self.attachedRigidbody();
    GameObject* bodyObject = body ? &body->gameObject() : nullptr;
    const ContactPhase phase = pending.event.phase;
    if (pending.trigger) {
        ForEachContactReceiver(self.gameObject(), bodyObject, [&](Component& c) {
            if (phase == ContactPhase::Enter)
                c.OnTriggerEnter2D(other);
            else if (phase == ContactPhase::Stay)
                c.OnTriggerStay2D(other);
            else
                c.OnTriggerExit2D(other);
        });
        return;
    }
    const ContactInfo2D& info = pending.event.data;
    Collision2D collision;
    // Everything is told from the receiver's view: the plain fields describe the other side, and
    // those starting with "other" describe the receiver itself.
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = other.attachedRigidbody();
    collision.otherRigidbody = body;
    collision.gameObject = &other.gameObject();
    collision.transform = &other.transform();
    // Stored from a (smaller id) to b: normal a->b, velocity of b relative to a.
    collision.relativeVelocity = selfIsB ? -info.relativeVelocity : info.relativeVelocity;
    // The contact normal is turned to point towards the receiver. With a floor as a, a box on it
    // as b and a stored normal of (0, 1), the box gets (0, 1) and the floor (0, -1). Exit events
    // carry no points.
    if (phase != ContactPhase::Exit)
        for (int i = 0; i < info.pointCount; ++i)
            collision.contacts.push_back({info.points[static_cast<size_t>(i)],
                                          selfIsB ? info.normal : -info.normal,
                                          info.separations[static_cast<size_t>(i)]});
    ForEachContactReceiver(self.gameObject(), bodyObject, [&](Component& c) {
        if (phase == ContactPhase::Enter)
            c.OnCollisionEnter2D(collision);
        else if (phase == ContactPhase::Stay)
            c.OnCollisionStay2D(collision);
        else
            c.OnCollisionExit2D(collision);
    });
}

// ---------------------------------------------------------------- queries

Collider2D* PhysicsSystem2D::Owner(ShapeId2D shape) const {
    // An id without an entry gives null, which callers test before use.
    auto it = shapeOwners_.find(shape);
    return it == shapeOwners_.end() ? nullptr : it->second;
}

bool PhysicsSystem2D::Accepts(const Collider2D& collider, uint32_t layerMask) const {
    // The collider's layer must be in the mask, so a mask of 0 accepts nothing.
    return (LayerBit(collider.gameObject().layer) & layerMask) != 0 &&
           (queriesHitTriggers || !collider.isTrigger);
}

std::vector<Collider2D*> PhysicsSystem2D::Collect(const std::vector<ShapeId2D>& shapes,
                                                  uint32_t layerMask) const {
    std::vector<Collider2D*> out;
    for (ShapeId2D shape : shapes) {
        Collider2D* c = Owner(shape);
        // A collider is listed once even if its shape is reported twice.
        if (c && Accepts(*c, layerMask) && std::find(out.begin(), out.end(), c) == out.end())
            out.push_back(c);
    }
    // Sorting by id first makes the result independent of the world's order. Ids 5 and 2 at z 0
    // with id 9 at z -1 come out as 9, 2, 5.
    std::sort(out.begin(), out.end(),
              [](const Collider2D* a, const Collider2D* b) { return a->id_ < b->id_; });
    SortNearestCamera(out);
    return out;
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    // Objects moved by code since the last step are found where they are now.
    Sync();
    backend_->QueryPoint(point, shapes_);
    return Collect(shapes_, layerMask);
}

Collider2D* PhysicsSystem2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    auto all = OverlapPointAll(point, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    Sync();
    ShapeGeometry2D circle;
    circle.kind = ShapeGeometry2D::Kind::Circle;
    circle.center = center;
    // A zero or negative radius becomes a tiny circle instead of an invalid shape.
    circle.radius = std::max(radius, 1e-4f);
    backend_->QueryGeometry(circle, shapes_);
    return Collect(shapes_, layerMask);
}

Collider2D* PhysicsSystem2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    auto all = OverlapCircleAll(center, radius, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                        uint32_t layerMask) {
    Sync();
    backend_->QueryGeometry(BoxGeometry(center, size, angleDegrees), shapes_);
    return Collect(shapes_, layerMask);
}

Collider2D* PhysicsSystem2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                        uint32_t layerMask) {
    auto all = OverlapBoxAll(center, size, angleDegrees, layerMask);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit2D> PhysicsSystem2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                      uint32_t layerMask) {
    Sync();
    std::vector<RaycastHit2D> hits;
    auto add = [&](Collider2D* c, Vector2 point, Vector2 normal, float along, float fraction) {
        if (!c || !Accepts(*c, layerMask)) return;
        auto same =
            std::find_if(hits.begin(), hits.end(), [&](const RaycastHit2D& h) { return h.collider == c; });
        // Keeps one hit per collider, the nearest: after a hit at 4, one at 2.5 replaces it and
        // one at 6 is ignored.
        if (same != hits.end() && same->distance <= along) return;
        RaycastHit2D hit{c, c->attachedRigidbody(), point, normal, along, fraction};
        if (same != hits.end())
            *same = hit;
        else
            hits.push_back(hit);
    };
    const Vector2 dir = direction.Normalized();
    // Colliders around the origin are hit where the ray starts.
    backend_->QueryPoint(origin, shapes_);
    // There is no surface to take a normal from, so it faces back along the ray. Distance 0 also
    // wins over later hits on the same collider.
    for (ShapeId2D shape : shapes_) add(Owner(shape), origin, -dir, 0.0f, 0.0f);
    // Infinity is cut to 10000 and negative distances to 0. The fraction refers to this cut
    // length, so a hit 25 units along an infinite ray has fraction 0.0025.
    const float length = std::min(std::max(distance, 0.0f), MAX_RAY_LENGTH);
    if (dir != Vector2{} && length > 0.0f) {
        std::vector<RayHitInfo2D> found;
        backend_->RayCast(origin, origin + dir * length, found);
        for (const RayHitInfo2D& h : found)
            add(Owner(h.shape), h.point, h.normal, h.fraction * length, h.fraction);
    }
    // Equal distances are settled by id, which keeps the order repeatable.
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.collider->id_ < b.collider->id_;
    });
    return hits;
}

RaycastHit2D PhysicsSystem2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    auto all = RaycastAll(origin, direction, distance, layerMask);
    // A miss returns a default hit.
    return all.empty() ? RaycastHit2D{} : all.front();
}

bool PhysicsSystem2D::IsTouching(const Collider2D& a, const Collider2D& b) const {
    // Answers from the recorded pairs without a Sync, so movement since the last step does not
    // count yet.
    return touching_.Contains(a.id_, b.id_) || overlapping_.Contains(a.id_, b.id_);
}

bool PhysicsSystem2D::TestPoint(const Collider2D& collider, Vector2 point) {
    Sync();
    // The shape id is read after Sync, which may have replaced it. A disabled collider has no
    // shape and gives false.
    return collider.shape_ != NO_SHAPE_2D && backend_->TestPoint(collider.shape_, point);
}

}  // namespace engine
