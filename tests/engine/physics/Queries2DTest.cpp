// Point, circle and ray queries against 2D colliders: depth order, layer masks, triggers, inactive
// objects and concave outlines.
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

constexpr int FRONT_LAYER = 3;

// Googletest makes a new fixture for each test, so a test may move Front or change query settings
// without affecting the others. No test here calls Frames: the queries have to work on a room that
// was only loaded.
struct Queries2D : ::testing::Test {
    test::TestEngine t;
    BoxCollider2D* front = nullptr;

    void SetUp() override {
        t.LoadBuilt("Room", [&](Scene& s) {
            test::AddBox(test::MakeObject(s, "Back", {0.0f, 0.0f}), {4.0f, 4.0f});
            auto& f = test::MakeObject(s, "Front", {0.0f, 0.0f});
            f.transform().localPosition.z = -1.0f;  // nearer the camera
            f.layer = FRONT_LAYER;
            front = &test::AddBox(f, {2.0f, 2.0f});
            test::AddCircle(test::MakeObject(s, "Zone", {5.0f, 0.0f}), 1.0f, true);
            auto& l = test::MakeObject(s, "LShape", {10.0f, 0.0f});
            // Points are relative to the object at x = 10. The outline is concave: the square from
            // (1, 1) to (2, 2) is missing from its upper right.
            l.AddComponent<PolygonCollider2D>().points = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
            auto& hidden = test::MakeObject(s, "Hidden", {0.0f, 5.0f});
            test::AddBox(hidden, {1.0f, 1.0f});
            hidden.SetActive(false);
        });
    }
    // Gives an empty name for no collider, so a miss can be compared like any other result.
    static std::string NameOf(const Collider2D* c) { return c ? c->gameObject().name : ""; }
};

TEST_F(Queries2D, OverlapPointFindsTheNearestColliderOnTheMaskedLayers) {
    struct Case {
        Vector2 point;
        uint32_t mask;
        bool hitTriggers;
        const char* expected;
    };
    // Back covers -2 to 2 and Front -1 to 1. At the origin both are hit and Front wins by its
    // lower z; at (1.5, 1.5) only Back is left. The point (11.5, 1.5) is (1.5, 1.5) in the L's own
    // coordinates, inside the missing corner.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f}, ALL_LAYERS, true, "Front"},   {{0.0f, 0.0f}, LayerBit(0), true, "Back"},
        {{1.5f, 1.5f}, ALL_LAYERS, true, "Back"},    {{5.0f, 0.5f}, ALL_LAYERS, true, "Zone"},
        {{5.0f, 0.5f}, ALL_LAYERS, false, ""},       {{10.5f, 1.5f}, ALL_LAYERS, true, "LShape"},
        {{11.5f, 1.5f}, ALL_LAYERS, true, ""},                                              // the L's notch
        {{11.5f, 0.5f}, ALL_LAYERS, true, "LShape"}, {{0.0f, 5.0f}, ALL_LAYERS, true, ""},  // inactive object
        {{20.0f, 20.0f}, ALL_LAYERS, true, ""},
    };
    auto& physics = t->System<PhysicsSystem2D>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + ", " + std::to_string(c.point.y));
        // Written for each row, because the setting would otherwise stay off after the row that
        // disables it.
        physics.queriesHitTriggers = c.hitTriggers;
        EXPECT_EQ(NameOf(physics.OverlapPoint(c.point, c.mask)), c.expected);
    }
}

TEST_F(Queries2D, ColliderOverlapPointFollowsItsObject) {
    EXPECT_TRUE(front->OverlapPoint({0.9f, 0.9f}));
    EXPECT_FALSE(front->OverlapPoint({1.1f, 0.0f}));
    front->transform().localPosition.x = 1.0f;  // moved by code, before any step
    // The box now covers x 0 to 2, so the point is inside although no step has run since the move.
    EXPECT_TRUE(front->OverlapPoint({1.9f, 0.0f}));
    front->transform().localScale = {0.5f, 0.5f, 1.0f};
    EXPECT_FALSE(front->OverlapPoint({1.9f, 0.0f}));
    // Half the scale around the centre at 1 leaves x 0.5 to 1.5. The Rect holds the lower left
    // corner, then width and height.
    EXPECT_EQ(front->bounds(), (Rect{0.5f, -0.5f, 1.0f, 1.0f}));
}

TEST_F(Queries2D, OverlapCircleReachesColliders) {
    // The circle reaches left to 1.9, inside Back's edge at 2 but short of Front's at 1.
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({2.5f, 0.0f}, 0.6f)), "Back");
    // The circle covers x 2.4 to 3.6 and falls between Back's edge at 2 and Zone's at 4.
    EXPECT_EQ(NameOf(Physics2D::OverlapCircle({3.0f, 0.0f}, 0.6f)), "");
    // A radius of 2.1 reaches from 0.9 to 5.1, just past Front's edge at 1.
    EXPECT_EQ(Physics2D::OverlapCircleAll({3.0f, 0.0f}, 2.1f).size(), 3u) << "Back, Front and Zone";
}

TEST_F(Queries2D, RaycastHitsTheFirstColliderAlongTheRay) {
    RaycastHit2D hit = Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f});
    // A ray goes by distance, not by depth: Back's left side at -2 is 8 away and comes before
    // Front's at -1, although Front is nearer the camera.
    EXPECT_EQ(NameOf(hit.collider), "Back");
    EXPECT_NEAR(hit.distance, 8.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);

    hit =
        Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, Physics2D::INFINITE_DISTANCE, LayerBit(FRONT_LAYER));
    EXPECT_EQ(NameOf(hit.collider), "Front");
    EXPECT_NEAR(hit.distance, 9.0f, 1e-4f);

    EXPECT_FALSE(Physics2D::Raycast({-10.0f, 0.0f}, {1.0f, 0.0f}, 7.5f)) << "too short";
    EXPECT_FALSE(Physics2D::Raycast({-10.0f, 0.0f}, {-1.0f, 0.0f}));

    // A ray with no direction is a point test, as the runner's touch test uses it.
    hit = Physics2D::Raycast({5.0f, 0.5f}, {0.0f, 0.0f}, 0.1f);
    EXPECT_EQ(NameOf(hit.collider), "Zone");
    EXPECT_EQ(hit.distance, 0.0f);

    // Slightly above y = 0 so that the ray passes through the L instead of along its bottom edge.
    // The results come in order of distance: 8, 9, about 14 and 20.
    const auto all = Physics2D::RaycastAll({-10.0f, 0.2f}, {1.0f, 0.0f});
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(NameOf(all[0].collider), "Back");
    EXPECT_EQ(NameOf(all[1].collider), "Front");
    EXPECT_EQ(NameOf(all[2].collider), "Zone");
    EXPECT_EQ(NameOf(all[3].collider), "LShape");
}

}  // namespace
