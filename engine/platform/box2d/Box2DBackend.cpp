/*
 * Runs the 2D physics world on Box2D and hides its pointers behind ids. Two maps lead from ids to
 * bodies and shapes; an unknown id is ignored or answered with a zero or empty value. A shape may
 * consist of several fixtures, each carrying the shape's id in its user data, which is how
 * contacts and queries find their way back. Solid contacts pass through the layer matrix, while
 * sensors get no contacts and are found by OverlappingShapes. Step refills firstTouch_, which
 * TouchingContacts reads afterwards.
 */
#include "engine/platform/box2d/Box2DBackend.h"

#include <algorithm>

#include "engine/platform/PlatformBackends.h"
#include "engine/platform/box2d/Box2DShapes.h"

namespace engine {
namespace {

// Solver passes per step: more of them make contacts firmer and cost more time.
constexpr int32 VELOCITY_ITERATIONS = 8;
constexpr int32 POSITION_ITERATIONS = 3;

// Lets a lambda act as Box2D's query callback. Returning true continues the search, false ends it.
template <class F>
class QueryAdapter final : public b2QueryCallback {
  public:
    explicit QueryAdapter(F f) : f_(std::move(f)) {}
    bool ReportFixture(b2Fixture* fixture) override { return f_(fixture); }

  private:
    F f_;
};

template <class F>
class RayAdapter final : public b2RayCastCallback {
  public:
    explicit RayAdapter(F f) : f_(std::move(f)) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        f_(fixture, point, normal, fraction);
        return 1.0f;  // keep going: the caller sorts and filters every hit
    }

  private:
    F f_;
};

// Box2D only offers the user data on a mutable fixture; reading it changes nothing.
ShapeId2D IdOf(const b2Fixture* fixture) {
    return static_cast<ShapeId2D>(const_cast<b2Fixture*>(fixture)->GetUserData().pointer);
}

// The fixture's filter carries the layer number itself; our own filter reads it back.
int LayerOf(const b2Fixture* fixture) {
    return static_cast<int>(fixture->GetFilterData().categoryBits);
}

b2Filter LayerFilter(int layer) {
    b2Filter filter;
    // This is a plain number, not a bit: layer 5 is stored as 5, not as 1 << 5. It works because
    // ShouldCollide replaces Box2D's own test of category and mask bits.
    filter.categoryBits = static_cast<uint16>(std::clamp(layer, 0, LAYER_COUNT - 1));
    filter.maskBits = 0xFFFF;
    filter.groupIndex = 0;
    return filter;
}

// Keeps a shape from being listed twice when several of its fixtures or children match.
void AddUnique(std::vector<ShapeId2D>& out, ShapeId2D id) {
    if (std::find(out.begin(), out.end(), id) == out.end()) out.push_back(id);
}

b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic:
            return b2_dynamicBody;
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
    }
    return b2_staticBody;
}

// Box2D tests one child against one child, and a chain has a child for each segment, so every pair
// is tried. The first shape is placed by xf, the other by its own body.
bool OverlapsAny(const b2Shape& shape, const b2Transform& xf, const b2Fixture& other) {
    const b2Shape* otherShape = other.GetShape();
    for (int32 i = 0; i < shape.GetChildCount(); ++i)
        for (int32 j = 0; j < otherShape->GetChildCount(); ++j)
            if (b2TestOverlap(&shape, i, otherShape, j, xf, other.GetBody()->GetTransform())) return true;
    return false;
}

}  // namespace

std::unique_ptr<PhysicsBackend2D> CreatePhysicsBackend2D() {
    return std::make_unique<Box2DBackend>();
}

Box2DBackend::Box2DBackend() : world_(b2Vec2(0.0f, -9.81f)) {
    world_.SetContactFilter(this);
    world_.SetContactListener(this);
    // Bodies moved by code must never stay asleep beside them, and our scenes are small.
    world_.SetAllowSleeping(false);
}

Box2DBackend::~Box2DBackend() {
    // The world is a member and is destroyed after this body has run, so it lets go of the
    // callbacks first.
    world_.SetContactListener(nullptr);
    world_.SetContactFilter(nullptr);
}

void Box2DBackend::SetGravity(Vector2 gravity) {
    world_.SetGravity(ToB2(gravity));
}

void Box2DBackend::SetLayerMatrix(const LayerCollisionMatrix& matrix) {
    // Box2D consults the filter when a pair is new or flagged, so contacts that already exist need
    // Refilter to be judged by the new matrix. An equal matrix skips that work.
    if (matrix == matrix_) return;
    matrix_ = matrix;
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext())
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
}

b2Body* Box2DBackend::Find(BodyId2D body) const {
    auto it = bodies_.find(body);
    return it == bodies_.end() ? nullptr : it->second.body;
}

BodyId2D Box2DBackend::CreateBody(const BodySettings2D& settings, Vector2 position, float angle) {
    b2BodyDef def;
    def.type = ToB2(settings.type);
    def.position = ToB2(position);
    def.angle = angle;
    // Ids count up and are not handed out again when a body is destroyed.
    const BodyId2D id = nextBody_++;
    def.userData.pointer = id;
    BodyRecord& record = bodies_[id];
    record.body = world_.CreateBody(&def);
    // Looks the body up by id, so the record and its body pointer must be in place before.
    ApplySettings(id, settings);
    return id;
}

void Box2DBackend::DestroyBody(BodyId2D body) {
    auto it = bodies_.find(body);
    if (it == bodies_.end()) return;
    // Box2D destroys the fixtures together with their body; only our records of them have to be
    // erased here.
    for (ShapeId2D shape : it->second.shapes) shapes_.erase(shape);
    world_.DestroyBody(it->second.body);
    bodies_.erase(it);
}

void Box2DBackend::ApplySettings(BodyId2D body, const BodySettings2D& settings) {
    auto it = bodies_.find(body);
    if (it == bodies_.end()) return;
    BodyRecord& record = it->second;
    record.settings = settings;
    b2Body* b = record.body;
    if (b->GetType() != ToB2(settings.type)) b->SetType(ToB2(settings.type));
    b->SetGravityScale(settings.gravityScale);
    b->SetLinearDamping(std::max(0.0f, settings.linearDamping));
    b->SetAngularDamping(std::max(0.0f, settings.angularDamping));
    b->SetFixedRotation(settings.fixedRotation);
    b->SetBullet(settings.continuous);
    // Goes last, because changing the type or the fixed rotation makes Box2D recompute the mass
    // from the fixtures.
    ApplyMass(record);
}

// Replaces the mass Box2D derives from density and area with the chosen one, unless autoMass is
// set. It has to run again after each change of fixtures, since Box2D then recomputes the mass.
void Box2DBackend::ApplyMass(BodyRecord& record) {
    b2Body* b = record.body;
    if (b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    if (record.settings.autoMass) return;
    // The floor keeps the mass positive; Box2D would turn zero or less into 1.
    const float mass = std::max(record.settings.mass, 1e-4f);
    b2MassData data;
    b->GetMassData(&data);
    // If the fixtures give mass 2 and inertia 3, a chosen mass of 4 gives inertia 6.
    if (data.mass > 0.0f) {
        // Same shape of inertia, scaled to the chosen mass.
        data.I *= mass / data.mass;
    } else {
        // Without mass from the fixtures there is no inertia to scale. It stays zero, and Box2D
        // does not let torque turn such a body.
        data.center.SetZero();
        data.I = 0.0f;
    }
    data.mass = mass;
    b->SetMassData(&data);
}

void Box2DBackend::SetEnabled(BodyId2D body, bool enabled) {
    if (b2Body* b = Find(body); b && b->IsEnabled() != enabled) b->SetEnabled(enabled);
}

void Box2DBackend::SetPose(BodyId2D body, Vector2 position, float angle) {
    // Places the body at once, without sweeping through what lies between; its velocity stays as
    // it was.
    if (b2Body* b = Find(body)) b->SetTransform(ToB2(position), angle);
}

Vector2 Box2DBackend::Position(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? FromB2(b->GetPosition()) : Vector2{};
}

float Box2DBackend::Angle(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? b->GetAngle() : 0.0f;
}

void Box2DBackend::SetVelocity(BodyId2D body, Vector2 velocity) {
    if (b2Body* b = Find(body)) b->SetLinearVelocity(ToB2(velocity));
}

Vector2 Box2DBackend::Velocity(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? FromB2(b->GetLinearVelocity()) : Vector2{};
}

void Box2DBackend::SetAngularVelocity(BodyId2D body, float radiansPerSecond) {
    if (b2Body* b = Find(body)) b->SetAngularVelocity(radiansPerSecond);
}

float Box2DBackend::AngularVelocity(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? b->GetAngularVelocity() : 0.0f;
}

void Box2DBackend::ApplyForce(BodyId2D body, Vector2 force, Vector2 worldPoint, bool impulse) {
    b2Body* b = Find(body);
    if (!b) return;
    // An impulse changes the velocity immediately, while a force is gathered and acts during the
    // next step.
    if (impulse)
        b->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        b->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Box2DBackend::ApplyTorque(BodyId2D body, float torque, bool impulse) {
    b2Body* b = Find(body);
    if (!b) return;
    if (impulse)
        b->ApplyAngularImpulse(torque, true);
    else
        b->ApplyTorque(torque, true);
}

float Box2DBackend::Mass(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? b->GetMass() : 0.0f;
}

Vector2 Box2DBackend::WorldCenterOfMass(BodyId2D body) const {
    const b2Body* b = Find(body);
    return b ? FromB2(b->GetWorldCenter()) : Vector2{};
}

ShapeId2D Box2DBackend::CreateShape(BodyId2D body, const ShapeDef2D& def) {
    auto it = bodies_.find(body);
    if (it == bodies_.end()) return NO_SHAPE_2D;
    const ShapeId2D id = nextShape_++;
    // The id is given out even when the geometry yields no Box2D shape; the record then has no
    // fixtures.
    ShapeRecord& shape = shapes_[id];
    shape.body = body;
    b2FixtureDef fixture;
    fixture.friction = std::max(0.0f, def.friction);
    fixture.restitution = std::max(0.0f, def.restitution);
    fixture.density = std::max(0.0f, def.density);
    fixture.isSensor = def.sensor;
    fixture.filter = LayerFilter(def.layer);
    fixture.userData.pointer = id;
    ForEachBox2DShape(def.geometry, [&](const b2Shape& s) {
        // CreateFixture copies the shape, so s only has to live for this call.
        fixture.shape = &s;
        shape.fixtures.push_back(it->second.body->CreateFixture(&fixture));
    });
    it->second.shapes.push_back(id);
    // Fixtures with density have just changed the body's mass, so the chosen mass is set again.
    ApplyMass(it->second);
    return id;
}

void Box2DBackend::DestroyShape(ShapeId2D shape) {
    auto it = shapes_.find(shape);
    if (it == shapes_.end()) return;
    BodyRecord& body = bodies_.at(it->second.body);
    // The record supplies both the body and the fixture pointers, so it is erased only after this
    // loop.
    for (b2Fixture* f : it->second.fixtures) body.body->DestroyFixture(f);
    std::erase(body.shapes, shape);
    shapes_.erase(it);
    ApplyMass(body);
}

void Box2DBackend::SetShapeLayer(ShapeId2D shape, int layer) {
    auto it = shapes_.find(shape);
    if (it == shapes_.end()) return;
    // SetFilterData makes Box2D check existing contacts again, which is skipped for fixtures
    // already on the layer.
    for (b2Fixture* f : it->second.fixtures)
        if (LayerOf(f) != layer) f->SetFilterData(LayerFilter(layer));
}

void Box2DBackend::Step(float dt) {
    // Must come before the world's step, because BeginContact fills the map while the step runs.
    firstTouch_.clear();
    world_.Step(dt, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
}

bool Box2DBackend::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Sensor overlaps are found by OverlappingShapes, for every body type; Box2D only solves solids.
    if (a->IsSensor() || b->IsSensor()) return false;
    return matrix_.Collides(LayerOf(a), LayerOf(b));
}

ContactInfo2D Box2DBackend::Describe(const b2Contact& contact) {
    ContactInfo2D info;
    const b2Fixture* fa = contact.GetFixtureA();
    const b2Fixture* fb = contact.GetFixtureB();
    info.a = IdOf(fa);
    info.b = IdOf(fb);
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal points from fixture A to fixture B, and so from info.a to info.b.
    info.normal = FromB2(manifold.normal);
    info.pointCount = std::min<int>(contact.GetManifold()->pointCount, 2);
    for (int i = 0; i < info.pointCount; ++i) {
        info.points[static_cast<size_t>(i)] = FromB2(manifold.points[i]);
        info.separations[static_cast<size_t>(i)] = manifold.separations[i];
    }
    const b2Body* a = fa->GetBody();
    const b2Body* b = fb->GetBody();
    // With no contact point, the velocities are compared at the second body's centre of mass.
    const b2Vec2 at = info.pointCount > 0 ? manifold.points[0] : b->GetWorldCenter();
    // Velocity of b as seen from a: with a at rest and b falling at 3, it is (0, -3).
    info.relativeVelocity =
        FromB2(b->GetLinearVelocityFromWorldPoint(at) - a->GetLinearVelocityFromWorldPoint(at));
    return info;
}

// Called as two fixtures start to touch, before that contact is solved, so the velocities are
// still those of the impact. The key keeps the order of fixtures A and B, which TouchingContacts
// uses for its lookup.
void Box2DBackend::BeginContact(b2Contact* contact) {
    const ContactInfo2D info = Describe(*contact);
    firstTouch_[{info.a, info.b}] = info;
}

void Box2DBackend::TouchingContacts(std::vector<ContactInfo2D>& out) const {
    out.clear();
    for (const b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as the bounding boxes overlap, so being listed does not
        // yet mean touching.
        if (!c->IsTouching() || !c->IsEnabled()) continue;
        // A pair that met in this step is described as it met, before the solver pushed it apart.
        auto first = firstTouch_.find({IdOf(c->GetFixtureA()), IdOf(c->GetFixtureB())});
        out.push_back(first != firstTouch_.end() ? first->second : Describe(*c));
    }
}

void Box2DBackend::OverlappingShapes(ShapeId2D shape, std::vector<ShapeId2D>& out) const {
    out.clear();
    auto it = shapes_.find(shape);
    if (it == shapes_.end()) return;
    for (const b2Fixture* f : it->second.fixtures) {
        const b2Body* body = f->GetBody();
        // A disabled body has no entries in Box2D's search tree, so there is no box for GetAABB to
        // return.
        if (!body->IsEnabled()) return;
        for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
            QueryAdapter query([&](b2Fixture* other) {
                // The box query gives candidates only; the exact test decides. Shapes on the same
                // body are left out, and layers are not looked at here.
                if (other->GetBody() != body && IdOf(other) != shape &&
                    OverlapsAny(*f->GetShape(), body->GetTransform(), *other))
                    AddUnique(out, IdOf(other));
                return true;
            });
            world_.QueryAABB(&query, f->GetAABB(child));
        }
    }
}

bool Box2DBackend::TestPoint(ShapeId2D shape, Vector2 point) const {
    auto it = shapes_.find(shape);
    if (it == shapes_.end()) return false;
    // A point in any piece counts. The enabled check is needed because this asks the fixtures
    // directly, not the search tree.
    return std::any_of(it->second.fixtures.begin(), it->second.fixtures.end(), [&](const b2Fixture* f) {
        return f->GetBody()->IsEnabled() && f->TestPoint(ToB2(point));
    });
}

void Box2DBackend::QueryPoint(Vector2 point, std::vector<ShapeId2D>& out) const {
    out.clear();
    b2AABB box;
    // The query takes a box, so the point gets a tiny one to find candidates, and TestPoint then
    // decides exactly. Disabled bodies are not in the tree and do not turn up.
    box.lowerBound = ToB2(point) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(point) + b2Vec2(1e-4f, 1e-4f);
    QueryAdapter query([&](b2Fixture* f) {
        if (f->TestPoint(ToB2(point))) AddUnique(out, IdOf(f));
        return true;
    });
    world_.QueryAABB(&query, box);
}

void Box2DBackend::QueryGeometry(const ShapeGeometry2D& world, std::vector<ShapeId2D>& out) const {
    out.clear();
    b2Transform identity;
    // The probe's corners are already in world space, so it is tested without moving it.
    identity.SetIdentity();
    ForEachBox2DShape(world, [&](const b2Shape& probe) {
        for (int32 child = 0; child < probe.GetChildCount(); ++child) {
            b2AABB box;
            probe.ComputeAABB(&box, identity, child);
            QueryAdapter query([&](b2Fixture* f) {
                if (OverlapsAny(probe, identity, *f)) AddUnique(out, IdOf(f));
                return true;
            });
            world_.QueryAABB(&query, box);
        }
    });
}

void Box2DBackend::RayCast(Vector2 from, Vector2 to, std::vector<RayHitInfo2D>& out) const {
    out.clear();
    // Box2D's ray cast requires a segment with some length.
    if (Vector2::Distance(from, to) <= 0.0f) return;
    RayAdapter ray([&](b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) {
        // Hits arrive unsorted, and a shape made of several fixtures can appear more than once.
        // The fraction is measured along the segment: 0.25 of a 10 unit cast is 2.5 units from the
        // start.
        out.push_back({IdOf(f), FromB2(point), FromB2(normal), fraction});
    });
    world_.RayCast(&ray, ToB2(from), ToB2(to));
}

}  // namespace engine
