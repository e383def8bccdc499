// Touch rays against 3D-style colliders: nearest hit, layer masks, inactive objects, scale, distance,
// and texture coordinates on quads.
#include <gtest/gtest.h>

#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/OrthographicRay.h"
#include "engine/physics/Physics3D.h"
#include "engine/physics/QuadCollider.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

constexpr int BODY_LAYER = 5;
constexpr int HEAD_LAYER = 6;
// The rays start at z = -10 and run towards higher z, so an expected distance is the z of the
// surface hit plus 10.
const Vector3 CAMERA{0.0f, 0.0f, -10.0f};
// Half the height of the view in world units.
constexpr float CAMERA_SIZE = 5.0f;

GameObject& Place(Scene& s, const char* name, Vector3 at) {
    GameObject& o = s.CreateObject(name);
    o.transform().localPosition = at;
    return o;
}

// Chest stands in front of Head on the same line of sight, on different layers, so one ray can
// test both the order and the mask. Scaled stands off to the side, clear of the rays through the
// centre.
struct Raycast3D : ::testing::Test {
    test::TestEngine t;
    BoxCollider* chest = nullptr;

    void SetUp() override {
        t.LoadBuilt("Room", [&](Scene& s) {
            auto& c = Place(s, "Chest", {0.0f, 0.0f, 0.0f});
            c.layer = BODY_LAYER;
            chest = &c.AddComponent<BoxCollider>();
            auto& head = Place(s, "Head", {0.0f, 0.0f, 2.0f});
            head.layer = HEAD_LAYER;
            head.AddComponent<SphereCollider>().radius = 1.0f;
            auto& sign = Place(s, "Sign", {0.0f, 0.0f, -5.0f});
            sign.AddComponent<BoxCollider>();
            // Sign is the object nearest to the camera. If inactive objects counted, it would be
            // hit in place of Chest by each ray through the centre.
            sign.SetActive(false);
            auto& scaled = Place(s, "Scaled", {3.0f, 0.0f, 0.0f});
            // Twice as wide, it covers x 2 to 4. Its depth scale stays 1, so its front is at z =
            // -0.5 like Chest's.
            scaled.transform().localScale = {2.0f, 2.0f, 1.0f};
            scaled.AddComponent<BoxCollider>();
        });
    }
    // The ray through the screen point over world point (x, y).
    Ray Through(float x, float y) const {
        const ScreenInfo& screen = t.engine->screen();
        // Pixels per world unit: the screen height shows 2 * CAMERA_SIZE = 10 units. On a screen
        // 1000 pixels high that is 100, and x = 1.5 lies 150 pixels right of the middle.
        const float ppu = static_cast<float>(screen.height) / (2.0f * CAMERA_SIZE);
        // The camera's own x and y are not subtracted, so this holds only while CAMERA is at 0 in
        // both.
        const Vector2 pixel{x * ppu + static_cast<float>(screen.width) * 0.5f,
                            y * ppu + static_cast<float>(screen.height) * 0.5f};
        return OrthographicRay(pixel, screen, CAMERA, CAMERA_SIZE);
    }
};

TEST_F(Raycast3D, OrthographicRayStartsOnTheCameraPlaneAndLooksIntoTheScene) {
    const Ray ray = Through(1.5f, -2.0f);
    EXPECT_NEAR(ray.origin.x, 1.5f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, -2.0f, 1e-4f);
    EXPECT_EQ(ray.origin.z, -10.0f);
    EXPECT_EQ(ray.direction, (Vector3{0.0f, 0.0f, 1.0f}));
}

TEST_F(Raycast3D, TheNearestColliderOnTheMaskedLayersIsHit) {
    struct Case {
        const char* name;
        float x;
        uint32_t mask;
        float maxDistance;
        const char* expected;
        float distance;
    };
    // Chest's front at -0.5 is 9.5 away, and the sphere's at 2 - 1 = 1 is 11 away. A limit of 9
    // ends just before Chest. The two rays at 3.9 and 4.1 lie on either side of the scaled box's
    // edge at 4.
    const std::vector<Case> cases = {
        {"chest in front of the head", 0.0f, ALL_LAYERS, 100.0f, "Chest", 9.5f},
        {"mask lets only the head through", 0.0f, LayerBit(HEAD_LAYER), 100.0f, "Head", 11.0f},
        {"too short to reach", 0.0f, ALL_LAYERS, 9.0f, "", 0.0f},
        {"scaled box reaches further", 3.9f, ALL_LAYERS, 100.0f, "Scaled", 9.5f},
        {"just past the scaled box", 4.1f, ALL_LAYERS, 100.0f, "", 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RaycastHit hit;
        const bool found = Physics3D::Raycast(Through(c.x, 0.0f), hit, c.maxDistance, c.mask);
        EXPECT_EQ(found, *c.expected != '\0');
        // Checked on a miss as well: the hit must then name no object.
        EXPECT_EQ(hit.gameObject() ? hit.gameObject()->name : "", c.expected);
        if (found) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
            EXPECT_NEAR(hit.point.z, CAMERA.z + c.distance, 1e-4f);
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f) << "the face looking at the camera";
        }
    }
}

TEST_F(Raycast3D, DisabledCollidersAndInactiveObjectsAreNotHit) {
    RaycastHit hit;
    // Disables only the collider while its object stays active; further down the whole object is
    // switched off instead.
    chest->SetEnabled(false);
    ASSERT_TRUE(Physics3D::Raycast(Through(0.0f, 0.0f), hit));
    EXPECT_EQ(hit.gameObject()->name, "Head");
    chest->SetEnabled(true);
    t->Find("Head")->SetActive(false);
    // Only Chest is left on this line: Head was just switched off, and Sign was never active.
    EXPECT_EQ(Physics3D::RaycastAll(Through(0.0f, 0.0f)).size(), 1u);
    chest->gameObject().SetActive(false);
    EXPECT_FALSE(Physics3D::Raycast(Through(0.0f, 0.0f), hit));
    // hit still held Head from the first ray, so a miss has to clear the old result.
    EXPECT_FALSE(hit);
}

TEST(QuadTextureCoordinates, MapZeroToOneAcrossTheQuad) {
    test::TestEngine t;
    t.LoadBuilt("Colouring", [&](Scene& s) {
        auto& canvas = Place(s, "Canvas", {2.0f, 1.0f, 0.0f});
        canvas.transform().localScale = {4.0f, 2.0f, 1.0f};  // covers x 0..4, y 0..2
        canvas.AddComponent<QuadCollider>();
        auto& turned = Place(s, "Turned", {10.0f, 0.0f, 1.0f});
        // With a size of 2 x 1 and a quarter turn it covers x 9.5 to 10.5 and y -1 to 1.
        turned.transform().localEulerAngles.z = 90.0f;  // its u runs up the screen, v to the left
        turned.AddComponent<QuadCollider>().size = {2.0f, 1.0f};
    });
    struct Case {
        Vector2 world;
        // Empty where the ray is expected to miss the quads.
        std::optional<Vector2> uv;
    };
    // Points on the border count as hits, as the corners with 0 and 1 show. On Canvas, (1, 1.5)
    // gives 1 / 4 = 0.25 and 1.5 / 2 = 0.75. On Turned, (9.75, 0) is 0.25 left of the centre,
    // which raises v to 0.75, and halfway up, so u is 0.5.
    const std::vector<Case> cases = {
        {{0.0f, 0.0f}, Vector2{0.0f, 0.0f}},   {{4.0f, 2.0f}, Vector2{1.0f, 1.0f}},
        {{2.0f, 1.0f}, Vector2{0.5f, 0.5f}},   {{1.0f, 1.5f}, Vector2{0.25f, 0.75f}},
        {{3.0f, 0.5f}, Vector2{0.75f, 0.25f}}, {{4.1f, 1.0f}, std::nullopt},
        {{2.0f, -0.1f}, std::nullopt},         {{10.0f, 1.0f}, Vector2{1.0f, 0.5f}},
        {{10.5f, -1.0f}, Vector2{0.0f, 0.0f}}, {{9.75f, 0.0f}, Vector2{0.5f, 0.75f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.world.x) + ", " + std::to_string(c.world.y));
        RaycastHit hit;
        const bool found = Physics3D::Raycast({{c.world.x, c.world.y, -10.0f}, {0.0f, 0.0f, 1.0f}}, hit);
        ASSERT_EQ(found, c.uv.has_value());
        // A row without a hit has no uv, and reading through the empty optional below would be
        // undefined.
        if (!found) continue;
        EXPECT_NEAR(hit.textureCoord.x, c.uv->x, 1e-4f);
        EXPECT_NEAR(hit.textureCoord.y, c.uv->y, 1e-4f);
    }
}

}  // namespace
