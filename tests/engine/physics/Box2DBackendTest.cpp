// The Box2D world behind the physics system, driven directly: overlaps for every body type and the
// chosen mass of a body.
#include <gtest/gtest.h>

#include "engine/physics/PhysicsBackend2D.h"
#include "engine/platform/PlatformBackends.h"

using namespace engine;

namespace {

// Takes half extents, so {2, 1} makes a box of 4 x 2. The corners run counter-clockwise around the
// body's origin.
ShapeDef2D Box(Vector2 half, bool sensor) {
    ShapeDef2D def;
    def.geometry.kind = ShapeGeometry2D::Kind::Polygons;
    def.geometry.polygons.push_back(
        {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}});
    def.sensor = sensor;
    return def;
}

BodySettings2D OfType(RigidbodyType2D type) {
    BodySettings2D s;
    s.type = type;
    return s;
}

TEST(Box2DBackend, SensorsOverlapBodiesOfEveryType) {
    const RigidbodyType2D types[] = {RigidbodyType2D::Static, RigidbodyType2D::Kinematic,
                                     RigidbodyType2D::Dynamic};
    // Ordered pairs, so each type is tried both as the sensor's body and as the solid one,
    // including static with static, where neither body moves.
    for (RigidbodyType2D a : types)
        for (RigidbodyType2D b : types) {
            SCOPED_TRACE(std::to_string(static_cast<int>(a)) + " with " +
                         std::to_string(static_cast<int>(b)));
            auto world = CreatePhysicsBackend2D();
            world->SetGravity({0.0f, 0.0f});
            const BodyId2D bodyA = world->CreateBody(OfType(a), {0.0f, 0.0f}, 0.0f);
            const ShapeId2D sensor = world->CreateShape(bodyA, Box({0.5f, 0.5f}, true));
            // Two half widths of 0.5 at a distance of 0.8 overlap by 0.2, so the result does not
            // hang on boxes that merely touch.
            const BodyId2D bodyB = world->CreateBody(OfType(b), {0.8f, 0.0f}, 0.0f);
            const ShapeId2D solid = world->CreateShape(bodyB, Box({0.5f, 0.5f}, false));
            world->Step(0.02f);
            std::vector<ShapeId2D> found;
            world->OverlappingShapes(sensor, found);
            // An exact match: the solid shape is listed once, and the sensor does not list itself.
            EXPECT_EQ(found, std::vector<ShapeId2D>{solid});
            world->SetEnabled(bodyB, false);
            // Asked again with the filled vector and without another step: the call must drop the
            // earlier result and notice the disabled body at once.
            world->OverlappingShapes(sensor, found);
            EXPECT_TRUE(found.empty()) << "a disabled body is out of the world";
        }
}

TEST(Box2DBackend, BodiesHaveTheirChosenMassWhateverTheirSize) {
    auto world = CreatePhysicsBackend2D();
    BodySettings2D settings;
    settings.mass = 3.0f;
    const BodyId2D body = world->CreateBody(settings, {0.0f, 0.0f}, 0.0f);
    EXPECT_FLOAT_EQ(world->Mass(body), 3.0f) << "even before it has a shape";
    // At density 1 this box would weigh 8, so a mass still at 3 shows that adding a shape does not
    // recompute it.
    world->CreateShape(body, Box({2.0f, 1.0f}, false));
    EXPECT_FLOAT_EQ(world->Mass(body), 3.0f);
    // settings.mass is still 3 here, so the result also shows that autoMass takes precedence over
    // the chosen mass.
    settings.autoMass = true;
    world->ApplySettings(body, settings);
    EXPECT_NEAR(world->Mass(body), 8.0f, 1e-4f) << "density 1 times the area of 4 x 2";
}

}  // namespace
