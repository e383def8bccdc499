// Walls at the camera's view edges keep a ball on screen and follow a change of screen shape.
#include <gtest/gtest.h>

#include "engine/physics/ScreenEdgeWalls.h"
#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// Builds a scene with a camera, screen-edge walls and a fast ball, then checks the walls twice:
// against the edges computed from the screen shape, and after the screen turns. Gravity is zero,
// so the ball's path comes from its starting velocity and its bounces.
TEST(ScreenEdgeWalls, StandAtTheViewEdgesAndFollowAResize) {
    test::TestEngine t;
    t->screen() = {540, 960, 160.0f};
    t->System<PhysicsSystem2D>().SetGravity({0.0f, 0.0f});
    ScreenEdgeWalls* walls = nullptr;
    Rigidbody2D* ball = nullptr;
    t.LoadBuilt("Playground", [&](Scene& s) {
        auto& cam = s.CreateObject("Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0.0f, 0.0f, -10.0f};
        cam.AddComponent<Camera>().orthographicSize = 5.0f;
        auto& w = s.CreateObject("Walls");
        walls = &w.AddComponent<ScreenEdgeWalls>();
        // Without this flag the test could not ask for the TOP wall or expect the ball to stay
        // within 5 units vertically.
        walls->topAndBottom = true;
        auto& b = test::MakeObject(s, "Ball", {0.0f, 0.0f});
        test::AddCircle(b, 0.25f).material = {0.0f, 1.0f};
        ball = &test::AddBody(b);
        ball->SetVelocity({6.0f, 4.0f});
    });
    // The orthographic size is half the view height, so half the width is 5 * 540 / 960 = 2.8125
    // units.
    const float halfWidth = 5.0f * 540.0f / 960.0f;
    EXPECT_NEAR(walls->wall(ScreenEdgeWalls::LEFT)->bounds().x, -halfWidth, 1e-4f);
    EXPECT_NEAR(walls->wall(ScreenEdgeWalls::RIGHT)->bounds().x, halfWidth, 1e-4f);
    EXPECT_NEAR(walls->wall(ScreenEdgeWalls::TOP)->bounds().y, 5.0f, 1e-4f);

    for (int i = 0; i < 300; ++i) {
        t.Frames(1, test::STEP);
        const Vector3 p = ball->transform().position();
        // Checks the ball's centre, so its 0.25 radius may overlap an edge without failing. ASSERT
        // stops at the first escape instead of repeating it for the remaining steps.
        ASSERT_LE(std::fabs(p.x), halfWidth) << "step " << i;
        ASSERT_LE(std::fabs(p.y), 5.0f) << "step " << i;
    }

    t->screen() = {960, 540, 160.0f};  // turned to landscape
    t.Frames(1, test::STEP);
    // The height stays 10 units while half the width grows to 5 * 960 / 540, about 8.89. One frame
    // must be enough for the walls to move.
    EXPECT_NEAR(walls->wall(ScreenEdgeWalls::RIGHT)->bounds().x, 5.0f * 960.0f / 540.0f, 1e-4f);
    EXPECT_NEAR(walls->placedView().height, 10.0f, 1e-4f);
}

}  // namespace
