// Orthographic camera conversions between screen pixels (origin bottom-left) and world units.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {
// Checks the camera arithmetic first on plain CameraView values, which need no engine, and then
// through a Camera component in a loaded scene. The conversions rest on one scale, the screen
// height divided by twice the orthographic size, applied around the camera's position. The z of a
// screen point is its distance in front of the camera.
struct ConversionCase {
    const char* name;
    CameraView view;
    Vector3 screen;
    Vector3 world;
};
}  // namespace

TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
    // A view lists centre, orthographic size, camera z, width and height. In the landscape case
    // 1080 / (2 * 4) gives 135 px per unit, so 135 px right and 270 px down of the middle is one
    // unit right and two down from (1, 1), which is (2, -1). A depth of 4 from z = -10 gives z =
    // -6.
    const ConversionCase cases[] = {
        {"centre of a portrait screen", {{0, 0}, 5, -10, 540, 960}, {270, 480, 10}, {0, 0, 0}},
        {"top-right corner", {{0, 0}, 5, -10, 540, 960}, {540, 960, 10}, {2.8125f, 5, 0}},
        {"bottom-left corner", {{0, 0}, 5, -10, 540, 960}, {0, 0, 10}, {-2.8125f, -5, 0}},
        {"moved camera", {{3, -2}, 5, -10, 540, 960}, {270, 480, 10}, {3, -2, 0}},
        {"small size zooms in", {{0, 0}, 2.5f, -10, 540, 960}, {270 + 96, 480, 10}, {0.5f, 0, 0}},
        {"landscape screen", {{1, 1}, 4, -10, 1920, 1080}, {960 + 135, 540 - 270, 10}, {2, -1, 0}},
        {"depth in front of the camera", {{0, 0}, 5, -10, 540, 960}, {270, 480, 4}, {0, 0, -6}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vector3 w = c.view.ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        EXPECT_NEAR(w.z, c.world.z, 1e-4f);
        const Vector3 s = c.view.WorldToScreenPoint(c.world);
        // Pixel values run into the hundreds, so x and y get a wider float tolerance than the
        // world units above.
        EXPECT_NEAR(s.x, c.screen.x, 1e-3f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
    }
}

TEST(Camera, RayStartsOnTheCameraPlaneAndLooksIntoTheScene) {
    const CameraView view{{1, 2}, 5, -10, 540, 960};
    const Ray ray = view.ScreenPointToRay({270 + 96, 480});
    // At 960 / 10 = 96 px per unit, 96 px right of the middle is one unit right of the camera's x
    // = 1.
    EXPECT_NEAR(ray.origin.x, 2.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.y, 2.0f, 1e-4f);
    EXPECT_NEAR(ray.origin.z, -10.0f, 1e-4f);
    EXPECT_EQ(ray.direction, Vector3(0, 0, 1));
    // The view is 10 units high and 10 * 540 / 960 = 5.625 wide, and the rectangle starts at its
    // bottom-left corner: y is 2 - 5 = -3.
    EXPECT_EQ(view.worldRect(), (Rect{1 - 2.8125f, -3, 5.625f, 10}));
}

TEST(Camera, MainCameraIsTheTaggedOneAndFollowsTheEngineScreen) {
    test::RenderFixture f(1080, 1920);
    f.t.LoadBuilt("Room", [](Scene& s) {
        GameObject& other = s.CreateObject("Other");
        // The untagged camera is created first and given a depth of its own, so neither creation
        // order nor depth can explain why the tagged one is chosen.
        other.AddComponent<Camera>().depth = 5;
        GameObject& main = s.CreateObject("Main");
        main.tag = "MainCamera";
        main.transform().localPosition = {4, 0, -10};
        main.AddComponent<Camera>().orthographicSize = 10;
    });
    Camera* main = Camera::main();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().name, "Main");
    const Vector3 p = main->ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(p.x, 4.0f, 1e-4f);
    // The engine's world-to-screen hook goes through the same camera.
    GameObject& probe = f.t->scenes().activeScene()->CreateObject("Probe");
    // A size of 10 on 1920 px again gives 96 px per unit, and the probe is one unit right and one
    // up from the camera, hence +96 on both axes.
    probe.transform().localPosition = {5, 1, 0};
    auto screen = f.t->worldToScreenPoint(probe);
    ASSERT_TRUE(screen.has_value());
    EXPECT_NEAR(screen->x, 540 + 96, 1e-3f);
    EXPECT_NEAR(screen->y, 960 + 96, 1e-3f);
    main->gameObject().SetActive(false);
    // With the tagged camera inactive, the lookup falls back to an active camera without the tag.
    EXPECT_EQ(Camera::main()->gameObject().name, "Other");
}
