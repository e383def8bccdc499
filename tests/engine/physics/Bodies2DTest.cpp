// Bodies and transforms: gravity and body settings, moves by code, kinematic moves, deactivation.
#include <gtest/gtest.h>

#include <functional>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

// One row of the settings table. configure runs on the new body while the room is still being
// built, so its settings are in place before the first step.
struct SettingsCase {
    const char* name;
    std::function<void(Rigidbody2D&)> configure;
    float velocityY;  // after 0.2 s under a gravity of 10
    bool moves;
};

TEST(Bodies2D, GravityActsAsTheBodySettingsSay) {
    const std::vector<SettingsCase> cases = {
        {"dynamic", [](Rigidbody2D&) {}, -2.0f, true},
        {"half gravity", [](Rigidbody2D& b) { b.gravityScale = 0.5f; }, -1.0f, true},
        {"no gravity", [](Rigidbody2D& b) { b.gravityScale = 0.0f; }, 0.0f, false},
        {"kinematic", [](Rigidbody2D& b) { b.SetKinematic(true); }, 0.0f, false},
        {"static", [](Rigidbody2D& b) { b.bodyType = RigidbodyType2D::Static; }, 0.0f, false},
        {"not simulated", [](Rigidbody2D& b) { b.simulated = false; }, 0.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new engine for each row, so neither a body nor the gravity of one case carries over
        // into the next.
        test::TestEngine t;
        t->System<PhysicsSystem2D>().SetGravity({0.0f, -10.0f});
        Rigidbody2D* body = nullptr;
        t.LoadBuilt("Room", [&](Scene& s) {
            auto& o = test::MakeObject(s, "Box", {0.0f, 0.0f});
            test::AddBox(o, {1.0f, 1.0f});
            body = &test::AddBody(o);
            // Runs after AddBody because AddBody writes bodyType itself; the other way round, the
            // "static" row would be turned back into a dynamic body.
            c.configure(*body);
        });
        t.Frames(10, test::STEP);
        EXPECT_NEAR(body->velocity().y, c.velocityY, 1e-3f);
        // Ten steps of 0.02 s under full gravity drop the body by about 0.2, under half gravity by
        // about 0.1. The limit of 0.05 lies below both and still tells a fall from a body that
        // stays put.
        EXPECT_EQ(body->transform().position().y < -0.05f, c.moves);
    }
}

// A ball of radius 0.5 at the origin under a gravity of 10, in a room of its own.
Rigidbody2D* FallingBall(test::TestEngine& t) {
    // Gravity is set before the room is loaded, so the ball falls under it from its first step.
    t->System<PhysicsSystem2D>().SetGravity({0.0f, -10.0f});
    Rigidbody2D* body = nullptr;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& o = test::MakeObject(s, "Ball", {0.0f, 0.0f});
        test::AddCircle(o, 0.5f);
        body = &test::AddBody(o);
    });
    // The scene owns the component: the pointer is good only as long as the engine and its room
    // are alive.
    return body;
}

TEST(Bodies2D, SwitchingToKinematicKeepsTheVelocityButStopsGravity) {
    test::TestEngine t;
    Rigidbody2D* body = FallingBall(t);
    t.Frames(10, test::STEP);
    body->SetKinematic(true);
    t.Frames(10, test::STEP);
    // The first ten steps give -10 * 0.2 = -2. The ten kinematic steps must neither add to that
    // nor reset it.
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-3f);
    body->SetKinematic(false);
    t.Frames(10, test::STEP);
    // Back to dynamic, ten more steps add another -2 to the velocity that was kept.
    EXPECT_NEAR(body->velocity().y, -4.0f, 1e-3f);
}

TEST(Bodies2D, FreezeRotationIgnoresTorque) {
    // The free body gets the same impulse as the frozen one. It proves that the impulse is strong
    // enough to turn the box, without which the frozen case would show nothing.
    for (bool frozen : {false, true}) {
        SCOPED_TRACE(frozen ? "frozen" : "free");
        test::TestEngine t;
        t->System<PhysicsSystem2D>().SetGravity({0.0f, 0.0f});
        Rigidbody2D* body = nullptr;
        t.LoadBuilt("Room", [&](Scene& s) {
            auto& o = test::MakeObject(s, "Wheel", {0.0f, 0.0f});
            test::AddBox(o, {1.0f, 1.0f});
            body = &test::AddBody(o);
            body->freezeRotation = frozen;
        });
        body->AddTorque(1.0f, ForceMode2D::Impulse);
        t.Frames(5, test::STEP);
        // The limit is one degree, and the absolute value makes the direction of the turn
        // irrelevant.
        EXPECT_EQ(std::fabs(body->transform().rotationZ()) > 1.0f, !frozen);
    }
}

TEST(Bodies2D, MovingTheTransformByCodeTeleportsTheBody) {
    test::TestEngine t;
    t->System<PhysicsSystem2D>().SetGravity({0.0f, 0.0f});
    Rigidbody2D* body = nullptr;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& o = test::MakeObject(s, "Ball", {0.0f, 0.0f});
        test::AddCircle(o, 0.5f);
        body = &test::AddBody(o);
    });
    // The body is stepped at the origin first, so the assignments below move a body that is
    // already simulated instead of choosing where it starts.
    t.Frames(2, test::STEP);
    body->transform().SetPosition({5.0f, 5.0f, 3.0f});
    body->transform().localEulerAngles.z = 30.0f;
    body->SetVelocity({1.0f, 0.0f});
    t.Frames(1, test::STEP);
    const Vector3 p = body->transform().position();
    // The step starts from the new place and adds the velocity: 5 + 1 * 0.02 = 5.02. A step that
    // wrote the old simulated position back would end near the origin.
    EXPECT_NEAR(p.x, 5.02f, 1e-4f);
    EXPECT_NEAR(p.y, 5.0f, 1e-4f);
    EXPECT_EQ(p.z, 3.0f) << "depth is the object's own";
    EXPECT_NEAR(body->transform().rotationZ(), 30.0f, 1e-3f);
}

TEST(Bodies2D, KinematicMovePositionSweepsAndPushes) {
    test::EventLog log;
    test::TestEngine t;
    t->System<PhysicsSystem2D>().SetGravity({0.0f, 0.0f});
    Rigidbody2D* paddle = nullptr;
    Rigidbody2D* ball = nullptr;
    t.LoadBuilt("Table", [&](Scene& s) {
        auto& p = test::MakeObject(s, "Paddle", {0.0f, 0.0f});
        test::AddBox(p, {1.0f, 1.0f});
        paddle = &test::AddBody(p, RigidbodyType2D::Kinematic);
        auto& b = test::MakeObject(s, "Ball", {1.6f, 0.0f});
        test::AddCircle(b, 0.25f);
        ball = &test::AddBody(b);
        b.AddComponent<test::ContactRecorder>(log, "ball");
    });
    for (int i = 1; i <= 4; ++i) {
        // Half a unit per step. The paddle's right side reaches 1.0 after the first step and 1.5
        // after the second, while the ball's left side is at 1.6 - 0.25 = 1.35, so they meet
        // during the second move.
        paddle->MovePosition({0.5f * static_cast<float>(i), 0.0f});
        t.Frames(1, test::STEP);
        // Checked after each step, including those in which the ball is in the way: a kinematic
        // body must not be held back by what it pushes.
        EXPECT_FLOAT_EQ(paddle->transform().position().x, 0.5f * static_cast<float>(i)) << "lands exactly";
    }
    EXPECT_EQ(paddle->velocity(), (Vector2{0.0f, 0.0f})) << "the move's velocity is given back";
    EXPECT_GT(ball->velocity().x, 1.0f) << "the paddle pushed the ball on its way";
    // Only the first line is pinned. Whether the ball leaves the paddle or is touched again later
    // does not matter here.
    EXPECT_EQ(log.lines.front(), "ball collision-enter Paddle");
}

TEST(Bodies2D, DeactivatedBodiesPauseAndKeepTheirVelocity) {
    test::TestEngine t;
    Rigidbody2D* body = FallingBall(t);
    t.Frames(10, test::STEP);
    GameObject& ball = body->gameObject();
    ball.SetActive(false);
    // Read after the deactivation, so the comparison below covers only the paused frames.
    const float heldAt = ball.transform().position().y;
    t.Frames(10, test::STEP);
    EXPECT_EQ(ball.transform().position().y, heldAt);
    // Asks at the ball's own centre, where a collider left behind in the world would be found.
    EXPECT_EQ(t->System<PhysicsSystem2D>().OverlapPoint({0.0f, heldAt}), nullptr) << "not in the world";
    ball.SetActive(true);
    t.Frames(1, test::STEP);
    // Eleven steps of gravity count, ten before the pause and one after it: -10 * 11 * 0.02 =
    // -2.2. The paused frames add nothing, and waking up does not reset the velocity.
    EXPECT_NEAR(body->velocity().y, -2.2f, 1e-3f);
}

}  // namespace
