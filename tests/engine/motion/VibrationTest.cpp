// Shakes and punches move around the rest value and end exactly on it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/motion/Tween.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace engine;

namespace {

// Checks shakes and punches against the value the transform held before they began. The table
// pairs a function that starts a vibration with one that returns the vector it moves, so a single
// body covers position, scale and rotation. The other tests cover overlapping shakes, early
// completion, the direction of a punch and repeatability.
struct VibrationCase {
    std::string name;
    std::function<TweenRef(Transform&)> start;
    std::function<Vector3&(Transform&)> part;
};

const VibrationCase CASES[] = {
    {"shake position",
     [](Transform& t) {
         return Tween::ShakePosition(t, {0.5f, 0.5f, 0}, 0.5f);
     },
     [](Transform& t) -> Vector3& { return t.localPosition; }},
    {"shake scale, as the hint bubble does",
     [](Transform& t) {
         return Tween::ShakeScale(t, {0.15f, 0.15f, 0}, 0.15f);
     },
     [](Transform& t) -> Vector3& { return t.localScale; }},
    {"shake rotation, as the cradle rocks",
     [](Transform& t) {
         return Tween::ShakeRotation(t, {2, 2, 2}, 1.1f);
     },
     [](Transform& t) -> Vector3& { return t.localEulerAngles; }},
    {"punch scale",
     [](Transform& t) {
         return Tween::PunchScale(t, {0.3f, 0.3f, 0}, 0.5f);
     },
     [](Transform& t) -> Vector3& { return t.localScale; }},
    {"punch position with no elasticity",
     [](Transform& t) {
         return Tween::PunchPosition(t, {0, 1, 0}, 0.5f, {.elasticity = 0.0f});
     },
     [](Transform& t) -> Vector3& { return t.localPosition; }},
};

TEST(Vibration, EndsExactlyAtRestAfterMovingAway) {
    for (const auto& c : CASES) {
        SCOPED_TRACE(c.name);
        test::MotionScene m;
        Transform& t = m.a->transform();
        // Uneven values, most with no exact binary form: adding and subtracting offsets could
        // leave rounding errors, and the exact comparison at the end would show them.
        t.localPosition = {0.3f, -1.7f, 0.1f};
        t.localScale = {1.1f, 0.9f, 1.0f};
        t.localEulerAngles = {0, 0, 33.3f};
        // Must be a copy, because part returns a reference to the live vector, which the shake is
        // about to change.
        const Vector3 rest = c.part(t);
        TweenRef tween = c.start(t);
        float farthest = 0.0f;
        for (int i = 0; i < 40; ++i) {
            m.t.Frames(1, 1.0f / 60.0f);  // frame times that do not land on the shake's own steps
            farthest = std::max(farthest, Vector3::Distance(c.part(t), rest));
        }
        EXPECT_GT(farthest, 0.01f);
        // The 40 frames above last about 0.67 s, too short for the rotation shake of 1.1 s, so
        // this second lets it finish.
        m.Seconds(1.0f);
        EXPECT_FALSE(tween->IsActive());
        EXPECT_EQ(c.part(t), rest);
    }
}

TEST(Vibration, KillWithCompleteAndRepeatsReturnToTheFirstRest) {
    test::MotionScene m;
    Transform& t = m.a->transform();
    const Vector3 rest = t.localScale;
    // Pressing the hint again and again: each shake starts while the last one is half-way.
    for (int i = 0; i < 5; ++i) {
        // The shake lasts nine frames and the next begins after three. Each new one must keep the
        // first rest value; taking the shaken scale as its rest would let the object drift with
        // each repeat.
        Tween::ShakeScale(t, {0.15f, 0.15f, 0}, 0.15f);
        m.t.Frames(3, 1.0f / 60.0f);
        EXPECT_NE(t.localScale, rest);
    }
    m.Seconds(0.25f);
    EXPECT_EQ(t.localScale, rest);

    TweenRef shake = Tween::ShakeRotation(t, {0, 0, 10});
    m.Seconds(0.25f);
    // Ends the shake in mid-swing and must put the angles back to exactly zero.
    shake->Complete();
    EXPECT_EQ(t.localEulerAngles, Vector3{});
}

TEST(Vibration, PunchFirstMovesTowardsThePunchAndElasticityZeroNeverCrossesRest) {
    test::MotionScene m;
    Transform& t = m.a->transform();
    Tween::PunchPosition(t, {0, 1, 0}, 0.5f, {.elasticity = 0.0f});
    m.t.Frames(1, 1.0f / 60.0f);
    EXPECT_GT(t.localPosition.y, 0.0f);
    // Goes on past the 0.5 s of the punch. Zero is allowed, since that is the rest value it
    // returns to.
    for (int i = 0; i < 40; ++i) {
        m.t.Frames(1, 1.0f / 60.0f);
        EXPECT_GE(t.localPosition.y, 0.0f);
    }
}

TEST(Vibration, TheSameSeedShakesTheSameWay) {
    // Each call builds its own scene and passes no seed, so the two runs share nothing but the
    // default. Ten frames are about 0.17 s of the 0.5 s, so the points are taken while it still
    // shakes.
    auto trace = [] {
        test::MotionScene m;
        Tween::ShakePosition(m.a->transform(), {1, 1, 1}, 0.5f);
        std::vector<Vector3> points;
        for (int i = 0; i < 10; ++i) {
            m.t.Frames(1, 1.0f / 60.0f);
            points.push_back(m.a->transform().localPosition);
        }
        return points;
    };
    EXPECT_EQ(trace(), trace());
}

}  // namespace
