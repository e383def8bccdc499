// Solid contacts: enter, stay and exit arrive once per pair, after the step, with usable contact data.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestSupport.h"

using namespace engine;

namespace {

using Lines = std::vector<std::string>;

TEST(Contacts2D, BallBouncingOffAWallEntersAndExitsOnce) {
    test::EventLog log;
    test::TestEngine t;
    t->System<PhysicsSystem2D>().SetGravity({0.0f, 0.0f});
    Rigidbody2D* ball = nullptr;
    test::ContactRecorder* ballLog = nullptr;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& wall = test::MakeObject(s, "Wall", {3.0f, 0.0f});
        test::AddBox(wall, {0.5f, 4.0f});
        wall.AddComponent<test::ContactRecorder>(log, "wall");
        auto& b = test::MakeObject(s, "Ball", {0.0f, 0.0f});
        // The check for a return speed of 5 rests on this material, together with the gravity
        // being off.
        test::AddCircle(b, 0.25f).material = {0.0f, 1.0f};
        ball = &test::AddBody(b);
        ball->SetVelocity({5.0f, 0.0f});
        ballLog = &b.AddComponent<test::ContactRecorder>(log, "ball");
    });
    // The ball touches when its centre is at 2.75 - 0.25 = 2.5, after 0.5 s at speed 5. The
    // remaining 0.7 s take it back 3.5 units to about -1, well clear of the wall and past its
    // start.
    t.Frames(60, test::STEP);

    // Both recorders write to the same log, so this also fixes the order between the two objects:
    // the wall hears of each event before the ball.
    EXPECT_EQ(log.lines, (Lines{"wall collision-enter Ball", "ball collision-enter Wall",
                                "wall collision-exit Ball", "ball collision-exit Wall"}));
    EXPECT_NEAR(ball->velocity().x, -5.0f, 0.05f) << "a full bounce sends it back at the same speed";
    EXPECT_LT(ball->transform().position().x, 0.0f);

    // Seen from the ball: gameObject and rigidbody describe the other side, the wall, while
    // otherRigidbody is the ball's own body.
    const Collision2D& hit = ballLog->lastEnter;
    EXPECT_EQ(hit.gameObject, t->Find("Wall"));
    EXPECT_EQ(hit.rigidbody, nullptr) << "the wall has no body: it is static";
    EXPECT_EQ(hit.otherRigidbody, ball);
    ASSERT_GE(hit.contactCount(), 1);
    // The wall's near face: its centre at 3 less half its width of 0.5.
    EXPECT_NEAR(hit.contacts[0].point.x, 2.75f, 0.05f);
    EXPECT_NEAR(hit.contacts[0].normal.x, -1.0f, 1e-3f) << "the normal points from the wall towards the ball";
    EXPECT_NEAR(hit.relativeVelocity.x, -5.0f, 0.05f)
        << "wall velocity minus ball velocity before the bounce";
}

TEST(Contacts2D, StaysFollowEveryStepWhileResting) {
    test::EventLog log;
    test::TestEngine t;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& floor = test::MakeObject(s, "Floor", {0.0f, 0.0f});
        test::AddBox(floor, {10.0f, 1.0f});
        // The floor's top is at 0.5 and the crate's half height is 0.25, so at 0.75 it starts just
        // touching and needs no time to fall.
        auto& crate = test::MakeObject(s, "Crate", {0.0f, 0.75f});
        test::AddBox(crate, {0.5f, 0.5f});
        test::AddBody(crate);
        crate.AddComponent<test::ContactRecorder>(log, "crate").logStays = true;
    });
    t.Frames(10, test::STEP);
    ASSERT_FALSE(log.lines.empty());
    EXPECT_EQ(log.lines.front(), "crate collision-enter Floor");
    // A second enter or an exit among these lines would mean that the contact flickers while the
    // crate rests.
    for (size_t i = 1; i < log.lines.size(); ++i) EXPECT_EQ(log.lines[i], "crate collision-stay Floor");
    // Ten steps can give one enter and nine stays. Asking for nine lines leaves room for one step
    // before the first touch.
    EXPECT_GE(log.lines.size(), 9u) << "one stay per step after the first touch";
}

// Spawns a ball where the crate broke: a body created inside the world's own step would not exist.
class Breakable : public Component {
  public:
    void OnCollisionEnter2D(const Collision2D&) override {
        seenInFixedStep = time().inFixedStep;
        // The object is still used for its scene and position below, so this relies on Destroy
        // leaving it usable until the callback has returned.
        engine().Destroy(&gameObject());
        Scene& scene = gameObject().scene();
        // One unit above the crate's last position, which leaves the shard room to fall and then
        // meet the floor as a new contact.
        auto& shard = test::MakeObject(scene, "Shard", transform().position().XY() + Vector2{0.0f, 1.0f});
        test::AddCircle(shard, 0.2f);
        test::AddBody(shard);
    }
    bool seenInFixedStep = false;
};

TEST(Contacts2D, CallbacksMayDestroyAndCreateBodies) {
    test::EventLog log;
    test::TestEngine t;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& floor = test::MakeObject(s, "Floor", {0.0f, 0.0f});
        test::AddBox(floor, {10.0f, 1.0f});
        floor.AddComponent<test::ContactRecorder>(log, "floor");
        auto& crate = test::MakeObject(s, "Crate", {0.0f, 2.0f});
        test::AddBox(crate, {0.5f, 0.5f});
        test::AddBody(crate);
        crate.AddComponent<Breakable>();
    });
    t.Frames(40, test::STEP);
    EXPECT_EQ(t->Find("Crate"), nullptr);
    GameObject* shard = t->Find("Shard");
    ASSERT_NE(shard, nullptr);
    // Read after the forty steps, not at the moment of spawning. The shard must still be in the
    // air here, or the next check would see no fall.
    const float spawnedAt = shard->transform().position().y;
    t.Frames(3, test::STEP);
    EXPECT_LT(shard->transform().position().y, spawnedAt) << "the shard's body exists and falls";
    t.Frames(60, test::STEP);
    // Stays are not logged because logStays is off, and the shard has no exit line because it
    // still lies on the floor at the end.
    EXPECT_EQ(log.lines, (Lines{"floor collision-enter Crate", "floor collision-enter Shard"}))
        << "a destroyed collider ends its contacts without a callback naming it";
}

}  // namespace
