// Killing tweens, and tweens whose target goes away while they run.
#include <gtest/gtest.h>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenSystem.h"
#include "tests/engine/motion/MotionTestSupport.h"

using namespace engine;

namespace {

// Checks what becomes of running tweens when they are killed or their target is destroyed. Each
// test starts tweens in a small scene, steps part of the way, ends them and then looks at the
// values, the completion counts and IsActive. A TweenRef stays usable after its tween has ended,
// which is how the tests ask about it. Tint gives the fades a colour to work on.
struct Tint : Component {
    Color color = Color::White();
};

TEST(TweenLifetime, KillStopsWhereItIsOrCompletesToTheEnd) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill with complete" : "kill");
        test::MotionScene m;
        int completions = 0;
        TweenRef tween =
            Tween::LocalMove(m.a->transform(), {4, 0, 0})->SetEase(Ease::Linear)->OnComplete([&] {
                ++completions;
            });
        // A quarter of the default second, linear from 0 to 4, is x 1. A plain kill leaves it
        // there and a completing kill jumps to 4; the second that follows shows that nothing moves
        // afterwards.
        m.Seconds(0.25f);
        tween->Kill(complete);
        m.Seconds(1.0f);
        EXPECT_EQ(m.a->transform().localPosition.x, complete ? 4.0f : 1.0f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        EXPECT_FALSE(tween->IsActive());
        tween->Kill(true);  // a second kill does nothing
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

TEST(TweenLifetime, KillByTargetTakesTheObjectsTweensAndItsComponentsOnly) {
    test::MotionScene m;
    auto& tint = m.a->AddComponent<Tint>();
    TweenRef move = Tween::LocalMove(m.a->transform(), {4, 0, 0});
    TweenRef scale = Tween::Scale(m.a->transform(), 2.0f)->SetDelay(0.5f);  // still waiting: completes anyway
    TweenRef fade = Tween::Fade(tint, 0.0f);
    TweenRef other = Tween::LocalMove(m.b->transform(), {4, 0, 0});
    m.Seconds(0.25f);
    EXPECT_TRUE(Tween::IsTweening(m.a->transform()));
    // The three are the move, the scale still in its delay and the fade on the object's Tint.
    // Passing true puts each at its end value; the tween of b is left alone.
    EXPECT_EQ(Tween::KillTweensOf(m.a->transform(), true), 3);
    EXPECT_EQ(m.a->transform().localPosition.x, 4.0f);
    EXPECT_EQ(m.a->transform().localScale, Vector3::One() * 2.0f);
    EXPECT_EQ(tint.color.a, 0.0f);
    EXPECT_FALSE(Tween::IsTweening(*m.a));
    EXPECT_TRUE(other->IsActive());

    // A component as target matches only its own tweens.
    TweenRef fade2 = Tween::Fade(tint, 1.0f);
    TweenRef move2 = Tween::LocalMove(m.a->transform(), {0, 0, 0});
    EXPECT_EQ(Tween::KillTweensOf(tint), 1);
    EXPECT_FALSE(fade2->IsActive());
    EXPECT_TRUE(move2->IsActive());
}

TEST(TweenLifetime, TweensDieQuietlyWithTheirTarget) {
    test::MotionScene m;
    auto& tint = m.b->AddComponent<Tint>();
    int completions = 0;
    float linkedValue = 0.0f;
    auto count = [&] { ++completions; };
    TweenRef move = Tween::Move(m.a->transform(), {4, 0, 0})->OnComplete(count);
    TweenRef shake = Tween::ShakePosition(m.a->transform(), {1, 1, 0})->OnComplete(count);
    TweenRef path = Tween::Path(m.a->transform(), {{1, 1, 0}})->OnComplete(count);
    TweenRef fade = Tween::Fade(tint, 0.0f)->OnComplete(count);
    // A free value tween linked to an object stops setting once the object is gone.
    TweenRef linked = Tween::To(
                          *m.a, [&] { return linkedValue; }, [&](const float& v) { linkedValue = v; }, 10.0f)
                          ->OnComplete(count);
    m.Seconds(0.25f);
    m.t->Destroy(m.a);
    m.t->Destroy(&tint);  // a component alone
    // The frozen value is read only after one more frame, so that the destruction has taken effect
    // before the comparison starts.
    m.t.Frames(1, test::STEP);
    const float frozen = linkedValue;
    m.Seconds(1.0f);
    for (const TweenRef& t : {move, shake, path, fade, linked}) EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(linkedValue, frozen);
    // Object b is still alive, but its only tween went with the destroyed Tint, so there is
    // nothing left to kill or complete.
    EXPECT_EQ(Tween::KillTweensOf(*m.b, true), 0);
    EXPECT_EQ(m.t->System<TweenSystem>().activeCount(), 0);
}

TEST(TweenLifetime, CallbacksMayKillAndDestroyWhileTweensRun) {
    test::MotionScene m;
    // Declared ahead because the callback below captures it by reference. It has to be assigned
    // before the first frame, when the callback uses it.
    TweenRef second;
    // Runs in the middle of the tween update and there ends another tween, destroys that tween's
    // target and ends its own.
    TweenRef first = Tween::LocalMove(m.a->transform(), {1, 0, 0})->OnUpdate([&] {
        second->Kill();
        m.t->Destroy(m.b);
        Tween::KillTweensOf(m.a->transform());  // kills the tween that is calling back
    });
    second = Tween::LocalMove(m.b->transform(), {1, 0, 0});
    m.Seconds(0.5f);
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(second->IsActive());
}

}  // namespace
