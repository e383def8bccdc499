// Tweens of transforms and values: kinds with eases, defaults, delay, loops, callbacks, time modes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenSystem.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace engine;
using test::ExpectNear;

namespace {

// Checks tweens of transforms, values, colours and paths from their start to their end. Most tests
// start a tween through chained setters, step the scene in sixteenths of a second and read the
// value at known times. Since that step is exact in binary, quarters and halves fall on whole
// frames. End values are therefore mostly compared exactly, and values on the way mostly with a
// tolerance. The tables pair start and read functions, or loop settings, with expected values so
// that one body serves several cases.
struct KindCase {
    std::string name;
    std::function<TweenRef(Transform&)> start;
    std::function<Vector3(const Transform&)> read;
    Vector3 atHalf;
    Vector3 atEnd;
};

TEST(Tween, EachTransformKindFollowsItsEase) {
    // The default ease at half time is 1 - 2^-5 = 0.96875, so the scale from 1 to 3 reads 2.9375
    // there.
    const KindCase cases[] = {
        {"local move, linear",
         [](Transform& t) {
             return Tween::LocalMove(t, {4, -2, 0})->SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.localPosition; },
         {2, -1, 0},
         {4, -2, 0}},
        {"world move under a moved parent, in-quad",
         [](Transform& t) {
             // World x runs from the parent's 5 to 10, and in-quad at half time is 0.25, which
             // gives 6.25. Had the target been taken as local, the object would end at world x 15.
             return Tween::Move(t, {10, 0, 0})->SetEase(Ease::InQuad);
         },
         [](const Transform& t) { return t.position(); },
         {5 + 5 * 0.25f, 0, 0},
         {10, 0, 0}},
        {"scale, default ease",
         [](Transform& t) { return Tween::Scale(t, 3.0f); },
         [](const Transform& t) { return t.localScale; },
         Vector3::One() * (1 + 2 * 0.96875f),
         {3, 3, 3}},
        {"rotate by ten clockwise turns, linear",
         [](Transform& t) {
             // The angles are added as plain numbers and are not wrapped. Ten turns end in the
             // orientation they began with, so any reduction to 360 degrees would leave nothing to
             // turn.
             return Tween::RotateBy(t, {0, 0, -3600})->SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.localEulerAngles; },
         {0, 0, -1800},
         {0, 0, -3600}},
        {"rotate to takes the short way",
         [](Transform& t) {
             // From 170 to -170 is -340 degrees, which wraps to +20. The tween therefore passes
             // 180 and ends at 190, the same orientation as -170.
             t.localEulerAngles = {0, 0, 170};
             return Tween::LocalRotate(t, {0, 0, -170})->SetEase(Ease::Linear);
         },
         [](const Transform& t) { return t.localEulerAngles; },
         {0, 0, 180},
         {0, 0, 190}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MotionScene m;
        m.b->transform().localPosition = {5, 0, 0};
        // With false the child's local position stays 0, so it starts at world x 5. The cases that
        // read local values are not affected by the parent.
        m.a->transform().SetParent(&m.b->transform(), false);
        TweenRef tween = c.start(m.a->transform());
        // None of the cases names a duration, so the two half seconds below reach the middle and
        // the end.
        EXPECT_EQ(tween->duration(), DEFAULT_TWEEN_DURATION);
        m.Seconds(0.5f);
        ExpectNear(c.read(m.a->transform()), c.atHalf);
        EXPECT_TRUE(tween->IsActive());
        m.Seconds(0.5f);
        EXPECT_EQ(c.read(m.a->transform()), c.atEnd) << "the end value is set exactly";
        EXPECT_TRUE(tween->IsComplete());
    }
}

TEST(Tween, UnnamedEaseIsOutExpoAndUnnamedDurationOneSecond) {
    test::MotionScene m;
    TweenRef tween = Tween::LocalMove(m.a->transform(), {8, 0, 0});
    EXPECT_EQ(tween->ease(), Ease::OutExpo);
    m.Seconds(0.5f);
    EXPECT_NEAR(m.a->transform().localPosition.x, 8 * 0.96875f, 1e-4f);
    // Seven steps after the first eight make fifteen of sixteen, so the tween must still be
    // running; the next step completes it.
    m.Seconds(0.4375f);
    EXPECT_FALSE(tween->IsComplete());
    m.Seconds(0.0625f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST(Tween, DelayHoldsTheStartValueUntilItPasses) {
    test::MotionScene m;
    m.a->transform().localPosition = {1, 0, 0};
    TweenRef tween =
        Tween::LocalMove(m.a->transform(), {3, 0, 0}, 0.5f)->SetEase(Ease::Linear)->SetDelay(0.25f);
    m.a->transform().localPosition = {2, 0, 0};  // moved during the delay: the tween starts from here
    // Three steps, one short of the delay of four.
    m.Seconds(0.1875f);
    EXPECT_FALSE(tween->begun());
    EXPECT_EQ(m.a->transform().localPosition.x, 2.0f);
    // Now 0.5 s in all, 0.25 s of it past the delay: half-way from 2 to 3 is 2.5. A start value
    // taken when the tween was made would give 2.0.
    m.Seconds(0.3125f);
    EXPECT_NEAR(m.a->transform().localPosition.x, 2.5f, 1e-5f);
    m.Seconds(0.25f);
    EXPECT_EQ(m.a->transform().localPosition.x, 3.0f);
    EXPECT_TRUE(tween->IsComplete());
}

TEST(Tween, ANewTweenStartsMovingInTheFrameAfterItWasMade) {
    test::MotionScene m;
    TweenRef chained;
    // Made inside an animation pass (a completion callback): the frame it was made in does not count.
    Tween::LocalMove(m.a->transform(), {1, 0, 0}, 0.0625f)->SetEase(Ease::Linear)->OnComplete([&] {
        chained = Tween::LocalMove(m.a->transform(), {2, 0, 0}, 0.25f)->SetEase(Ease::Linear);
    });
    // The first tween lasts exactly one step, so its completion callback makes the chained tween
    // inside this frame.
    m.t.Frames(1, test::STEP);
    ASSERT_TRUE(chained);
    // Still 1.0, because the chained tween has not advanced in the frame that made it.
    EXPECT_EQ(m.a->transform().localPosition.x, 1.0f);
    m.t.Frames(1, test::STEP);
    // One step is a quarter of 0.25 s, so x is a quarter of the way from 1 to 2. Counting the
    // frame it was made in would give 1.5.
    EXPECT_NEAR(m.a->transform().localPosition.x, 1.25f, 1e-5f);
}

struct LoopCase {
    std::string name;
    // Counts all runs, not the repeats after the first: 3 runs of 0.5 s last 1.5 s. With -1 the
    // tween never completes.
    int loops;
    LoopType type;
    std::vector<float> xAtQuarterSeconds;  // after 0.25, 0.5, 0.75, ... s
    // The last run counts as a step too. Endless yoyo is sampled for 2.25 s and passes boundaries
    // at 0.5, 1, 1.5 and 2 s, hence 4.
    int stepsCompleted;
    bool completes;
};

TEST(Tween, LoopsRestartOrYoyo) {
    const LoopCase cases[] = {
        {"three restarts", 3, LoopType::Restart, {2, 0, 2, 0, 2, 4, 4}, 3, true},
        {"two yoyo legs end at the start", 2, LoopType::Yoyo, {2, 4, 2, 0, 0, 0, 0}, 2, true},
        {"endless yoyo", -1, LoopType::Yoyo, {2, 4, 2, 0, 2, 4, 2, 0, 2}, 4, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        test::MotionScene m;
        int steps = 0, completions = 0;
        // 0.5 s from x 0 to 4, linear; the samples start at 0.25 s: x 2 going out.
        TweenRef tween = Tween::LocalMove(m.a->transform(), {4, 0, 0}, 0.5f)
                             ->SetEase(Ease::Linear)
                             ->SetLoops(c.loops, c.type)
                             ->OnStepComplete([&] { ++steps; })
                             ->OnComplete([&] { ++completions; });
        std::vector<float> xs;
        // Sampling goes on past the end of the finite cases to show that the final value holds:
        // the three restarts stop at x 4 after 1.5 s, and the seventh sample still reads 4.
        for (size_t i = 0; i < c.xAtQuarterSeconds.size(); ++i) {
            m.Seconds(0.25f);
            xs.push_back(m.a->transform().localPosition.x);
        }
        // At a boundary a restart shows the new loop's start (0) and a yoyo the far end (4).
        EXPECT_EQ(xs, c.xAtQuarterSeconds);
        EXPECT_EQ(steps, c.stepsCompleted);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tween->IsActive(), !c.completes);
    }
}

TEST(Tween, ValueTweensDriveGettersAndSetters) {
    test::MotionScene m;
    float f = 2.0f;
    Vector2 v{0, 0};
    Color c = Color::Black();
    // The returned reference is dropped here and below; a tween runs on without its caller holding
    // it.
    Tween::To([&] { return f; }, [&](const float& x) { f = x; }, 6.0f)->SetEase(Ease::Linear);
    Tween::To([&] { return v; }, [&](const Vector2& x) { v = x; }, Vector2{2, -2}, 0.5f)
        ->SetEase(Ease::OutQuad);
    Tween::To([&] { return c; }, [&](const Color& x) { c = x; }, Color::White().WithAlpha(0.0f), 2.0f)
        ->SetEase(Ease::Linear);
    // After 0.25 s, f is a quarter of the way from 2 to 6, so 3. The vector is at half its time,
    // where out-quad is 0.75, so 1.5 and -1.5. The colour is at an eighth of 2 s: red 0.125, alpha
    // down from 1 to 0.875.
    m.Seconds(0.25f);
    EXPECT_NEAR(f, 3.0f, 1e-5f);
    EXPECT_NEAR(v.x, 1.5f, 1e-5f);
    EXPECT_NEAR(v.y, -1.5f, 1e-5f);
    EXPECT_NEAR(c.r, 0.125f, 1e-5f);
    EXPECT_NEAR(c.a, 0.875f, 1e-5f);
    // This ends the longest tween, the colour at 2 s. The two that finished earlier must still
    // hold their end values.
    m.Seconds(1.75f);
    EXPECT_EQ(f, 6.0f);
    EXPECT_EQ(v, (Vector2{2, -2}));
    EXPECT_EQ(c, Color::White().WithAlpha(0.0f));
}

// Two ways a component may expose its colour.
struct TintField : Component {
    Color color = Color::Hex(0x4AA3FF);
};
// The colour is private, so a fade has to go through the getter and setter pair instead of a
// public field.
class TintAccessors : public Component {
  public:
    Color GetColor() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }

  private:
    Color color_ = Color::Hex(0xFF6B6B);
};

TEST(Tween, FadesChangeOnlyTheAlphaOfAnythingWithAColour) {
    test::MotionScene m;
    auto& field = m.a->AddComponent<TintField>();
    auto& accessors = m.b->AddComponent<TintAccessors>();
    Tween::Fade(field, 0.5f, 2.0f)->SetEase(Ease::Linear);
    Tween::Fade(accessors, 0.0f, 0.5f);
    // Half of the 2 s fade from 1 to 0.5 leaves alpha 0.75, while the fade through the accessors
    // ended after 0.5 s.
    m.Seconds(1.0f);
    EXPECT_NEAR(field.color.a, 0.75f, 1e-5f);
    // Comparing the whole colour shows that red, green and blue came through the fade unchanged.
    EXPECT_EQ(accessors.GetColor(), Color::Hex(0xFF6B6B).WithAlpha(0.0f));
    m.Seconds(1.0f);
    EXPECT_EQ(field.color, Color::Hex(0x4AA3FF).WithAlpha(0.5f));
    // Unlike a fade this drives all four channels, so alpha climbs from 0.5 back to that of black.
    Tween::ColorTo(field, Color::Black(), 0.5f);
    m.Seconds(0.5f);
    EXPECT_EQ(field.color, Color::Black());
}

TEST(Tween, RealTimeTweensRunWhileTheGameIsPaused) {
    test::MotionScene m;
    // The steps still pass as real time but add nothing to scaled time, so one tween stays at its
    // start and active while the other finishes.
    m.t->time().timeScale = 0.0f;
    TweenRef scaled = Tween::LocalMove(m.a->transform(), {1, 0, 0}, 0.5f);
    TweenRef real = Tween::LocalMove(m.b->transform(), {1, 0, 0}, 0.5f)->SetIgnoreTimeScale();
    m.Seconds(0.5f);
    EXPECT_EQ(m.a->transform().localPosition.x, 0.0f);
    EXPECT_TRUE(scaled->IsActive());
    EXPECT_EQ(m.b->transform().localPosition.x, 1.0f);
    EXPECT_TRUE(real->IsComplete());
}

TEST(Tween, CallbacksComeInOrderOncePerEvent) {
    test::MotionScene m;
    std::vector<std::string> log;
    // The delay ends on the first step, where the tween starts and updates at its start value. The
    // next two steps cover its 0.125 s, which makes three updates, and the last of them comes
    // before "complete". The remaining five steps add nothing.
    Tween::LocalMove(m.a->transform(), {1, 0, 0}, 0.125f)
        ->SetDelay(0.0625f)
        ->OnStart([&] { log.push_back("start"); })
        ->OnUpdate([&] { log.push_back("update"); })
        ->OnComplete([&] { log.push_back("complete"); });
    m.Seconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "update", "update", "update", "complete"}));
}

TEST(Tween, PathsRunAtAnEvenSpeedAndEndOnTheLastPoint) {
    test::MotionScene m;
    // From (0,0) to (3,0) to (3,4): 7 units in 1.75 s, 4 units per second.
    TweenRef straight =
        Tween::Path(m.a->transform(), {{3, 0, 0}, {3, 4, 0}}, 1.75f, PathType::Linear)->SetEase(Ease::Linear);
    // At 4 units per second this is 3 units, exactly the corner. If each segment took an equal
    // share of the time, x would be only about 2.57.
    m.Seconds(0.75f);
    ExpectNear(m.a->transform().position(), {3, 0, 0});
    // Five units in all: 3 along x and 2 up.
    m.Seconds(0.5f);
    ExpectNear(m.a->transform().position(), {3, 2, 0});
    m.Seconds(0.5f);
    EXPECT_EQ(m.a->transform().position(), (Vector3{3, 4, 0}));

    // The smooth way passes through the middle point and ends on the last one.
    m.b->transform().localPosition = {0, 0, 0};
    Tween::Path(m.b->transform(), {{2, 2, 0}, {4, 0, 0}}, 1.0f, PathType::Smooth)->SetEase(Ease::Linear);
    // Positions are seen only once a frame, so the curve may pass the middle point between two
    // samples. The way is a little over 5.6 units in 16 steps, about 0.35 each, so the nearest
    // sample can miss by roughly half of that.
    float closest = 100.0f;
    for (int i = 0; i < 16; ++i) {
        m.t.Frames(1, test::STEP);
        closest = std::min(closest, Vector3::Distance(m.b->transform().position(), {2, 2, 0}));
    }
    EXPECT_LT(closest, 0.3f);
    EXPECT_EQ(m.b->transform().position(), (Vector3{4, 0, 0}));
}

TEST(Tween, WaitForCompletionResumesARoutineAfterTheTween) {
    struct Waiter : Component {
        bool done = false;
        Task Run() {
            co_await Tween::WaitForCompletion(Tween::Scale(transform(), 2.0f, 0.25f));
            // Read right after resuming, so done turns true only if the scale already holds its
            // exact end value by then.
            done = transform().localScale.x == 2.0f;
        }
        void Start() override { StartCoroutine(Run()); }
    };
    test::MotionScene m;
    auto& waiter = m.a->AddComponent<Waiter>();
    // Four steps: one for Start and three of the tween's four. The tween ends in the fifth frame,
    // after that frame's routines, and the routine resumes in the sixth, which is why two more
    // steps are needed.
    m.Seconds(0.25f);
    EXPECT_FALSE(waiter.done);
    // The tween moves from the frame after Start and ends in an animation pass, after that frame's routines.
    m.Seconds(0.125f);
    EXPECT_TRUE(waiter.done);
}

}  // namespace
