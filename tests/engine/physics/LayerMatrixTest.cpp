// The layer collision matrix decides which layers collide and which triggers fire.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// The tests use these two as the pair to switch off; objects on layer 0 serve as the ones that
// still collide.
constexpr int FLOOR = 8;
constexpr int GHOST = 9;

TEST(LayerMatrix, IsSymmetricAndAllOnByDefault) {
    LayerCollisionMatrix m;
    // Layers 0 and 31 are the two ends of a 32-bit layer mask.
    EXPECT_TRUE(m.Collides(0, 31));
    m.SetCollision(FLOOR, GHOST, false);
    EXPECT_FALSE(m.Collides(FLOOR, GHOST));
    EXPECT_FALSE(m.Collides(GHOST, FLOOR));
    // Switching off a pair must leave each layer's collision with itself alone.
    EXPECT_TRUE(m.Collides(FLOOR, FLOOR));
    m.SetCollision(GHOST, FLOOR, true);
    EXPECT_TRUE(m.Collides(FLOOR, GHOST));
    EXPECT_FALSE(m.Collides(-1, 0)) << "no such layer";
}

TEST(LayerMatrix, IgnoredLayersPassThroughAndDoNotTrigger) {
    test::EventLog log;
    test::TestEngine t;
    Physics2D::IgnoreLayerCollision(FLOOR, GHOST);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(GHOST, FLOOR));
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& floor = test::MakeObject(s, "Floor", {0.0f, 0.0f});
        floor.layer = FLOOR;
        test::AddBox(floor, {10.0f, 1.0f});
        floor.AddComponent<test::ContactRecorder>(log, "floor");
        // Both boxes start at the same height above the floor, which spans x -5 to 5. Only their
        // layer differs, so only the layer can explain why one lands and the other falls.
        for (auto [name, layer, x] : {std::tuple{"Crate", 0, -2.0f}, std::tuple{"Ghost", GHOST, 2.0f}}) {
            auto& crate = test::MakeObject(s, name, {x, 2.0f});
            crate.layer = layer;
            test::AddBox(crate, {0.5f, 0.5f});
            test::AddBody(crate);
        }
        // Both zones lie in the same place inside the floor and differ only in layer. Neither they
        // nor the floor have a body, so the trigger must fire between colliders that never move.
        for (auto [name, layer] : {std::pair{"Zone", 0}, std::pair{"GhostZone", GHOST}}) {
            auto& zone = test::MakeObject(s, name, {4.0f, 0.0f});
            zone.layer = layer;
            test::AddCircle(zone, 0.5f, true);
        }
    });
    t.Frames(100, test::STEP);
    // Half the floor's height plus half the crate's: 0.5 + 0.25.
    EXPECT_NEAR(t->Find("Crate")->transform().position().y, 0.75f, 0.02f) << "rests on the floor";
    EXPECT_LT(t->Find("Ghost")->transform().position().y, -5.0f) << "fell through";
    // The zone comes first because it overlaps the floor from the start, while the crate has to
    // fall from a height of 2. GhostZone and Ghost leave no line at all.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"floor trigger-enter Zone", "floor collision-enter Crate"}));
}

TEST(LayerMatrix, ChangingAnObjectsLayerTakesEffectAtTheNextStep) {
    test::TestEngine t;
    Physics2D::IgnoreLayerCollision(FLOOR, GHOST);
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& floor = test::MakeObject(s, "Floor", {0.0f, 0.0f});
        floor.layer = FLOOR;
        test::AddBox(floor, {10.0f, 1.0f});
        auto& crate = test::MakeObject(s, "Crate", {0.0f, 0.75f});
        test::AddBox(crate, {0.5f, 0.5f});
        test::AddBody(crate);
    });
    t.Frames(20, test::STEP);
    GameObject* crate = t->Find("Crate");
    // Shows that the crate really rests on the floor first, so the later fall can only come from
    // the change of layer.
    EXPECT_NEAR(crate->transform().position().y, 0.75f, 0.02f);
    // The crate is already lying on the floor, so the change has to end an existing contact, not
    // just prevent a new one.
    crate->layer = GHOST;
    t.Frames(50, test::STEP);
    EXPECT_LT(crate->transform().position().y, -2.0f);
}

}  // namespace
