// The state machine: transitions on triggers, booleans and exit time, layers, speed, events.
#include <gtest/gtest.h>

#include "engine/scene/Introspection.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;
using test::CharacterScene;

namespace {

// Drives the test character's state machine through its public calls and reads back state names,
// times, bone poses and fired events. A test sets a parameter, runs a frame so the machine takes
// the transition, then lets measured time pass. Calling Advance directly replaces the frames where
// one long step matters. The step of 1/64 s is exact in binary, so sums of frames land exactly on
// clip ends and event times: 0.25 s is 16 frames.
constexpr float FRAME = 1.0f / 64.0f;

TEST(Animator, TriggerPlaysItsStateFiresItsEventsAndReturnsToIdleAtTheEnd) {
    CharacterScene c;
    AnimatorStateInfo idle = c.animator->GetCurrentStateInfo(0);
    EXPECT_EQ(idle.name, "Idle");
    EXPECT_EQ(idle.clipLength, 2.5f);
    EXPECT_EQ(idle.length, 2.5f);
    EXPECT_TRUE(idle.loop);
    c.Seconds(0.5f);
    // 0.5 s into a clip of 2.5 s is 0.5 / 2.5 = 0.2.
    EXPECT_NEAR(c.animator->GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-5f);

    c.animator->SetTrigger("Pampering");
    // A trigger is acted on when a frame runs. That frame enters the state and leaves its time at
    // 0, so the seconds below count from the start of the clip.
    c.t.Frames(1, FRAME);
    AnimatorStateInfo pampering = c.animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(pampering.IsName("Pampering"));
    EXPECT_EQ(pampering.length, 1.0f);
    EXPECT_EQ(pampering.normalizedTime, 0.0f);
    c.Seconds(0.25f);
    EXPECT_EQ(c.events, std::vector<std::string>{"AnimationHold"});
    // 0.25 + 0.75 - 1/64 stops one frame short of the clip's 1 s, so the state must still be
    // Pampering. The next single frame reaches the end and returns to Idle.
    c.Seconds(0.75f - FRAME);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Pampering");
    EXPECT_EQ(c.events, (std::vector<std::string>{"AnimationHold", "Hug"}));
    c.t.Frames(1, FRAME);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
    // The automation runner reads the state through its interface.
    IStateSource& source = *c.animator;
    EXPECT_EQ(source.CurrentStateName(0), "Idle");
    EXPECT_EQ(source.CurrentStateName(2), "Empty");
}

TEST(Animator, SleepFollowsItsBooleanAndFadesBackToIdle) {
    CharacterScene c;
    c.animator->SetBool("Sleep", true);
    c.t.Frames(1, FRAME);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Sleep");
    EXPECT_TRUE(c.animator->GetBool("Sleep"));
    EXPECT_TRUE(c.Bone("Zzz").gameObject().activeSelf());
    // The full -10 degrees after one frame show that entering Sleep does not fade; only the way
    // back does.
    EXPECT_EQ(c.Bone("Body/Head").localEulerAngles.z, -10.0f);
    EXPECT_EQ(c.EyesSprite(), "eyes_closed");
    c.Seconds(3.0f);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Sleep") << "the boolean holds the state";

    c.animator->SetBool("Sleep", false);
    c.t.Frames(1, FRAME);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
    // The new state is already reported as current while the old pose is still fading out.
    EXPECT_TRUE(c.animator->IsInTransition(0));
    c.t.Frames(8, FRAME);  // half of the 0.25 s fade
    // Halfway through the fade the head is between Sleep's -10 and the resting 0, so -5.
    EXPECT_NEAR(c.Bone("Body/Head").localEulerAngles.z, -5.0f, 1e-4f);
    c.t.Frames(8, FRAME);
    EXPECT_FALSE(c.animator->IsInTransition(0));
    EXPECT_EQ(c.Bone("Body/Head").localEulerAngles.z, 0.0f) << "back to the rest pose";
    EXPECT_FALSE(c.Bone("Zzz").gameObject().activeSelf());
}

TEST(Animator, ATriggerTheMachineCannotFollowIsDroppedNotKept) {
    CharacterScene c;
    c.animator->SetTrigger("Idle");  // already idle: nothing to do
    c.t.Frames(1, FRAME);
    c.animator->SetTrigger("Pampering");
    c.Seconds(0.5f);
    EXPECT_EQ(c.animator->CurrentStateName(0), "Pampering") << "a kept Idle trigger would have cut it short";

    // With the 0.5 s above this makes 1.5 s, past the 1 s Pampering clip, so the machine is in
    // Idle again before the next triggers.
    c.Seconds(1.0f);
    c.animator->SetTrigger("Wave");
    c.animator->ResetTrigger("Wave");
    c.animator->SetTrigger("Sleep");  // a boolean, not a trigger: ignored with a warning
    c.t.Frames(1, FRAME);
    // Idle proves both points at once: the reset trigger did not start Wave and the wrongly typed
    // one did not start Sleep.
    EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
}

TEST(Animator, SpeedZeroFreezesTimePoseAndEvents) {
    CharacterScene c;
    c.animator->SetTrigger("Pampering");
    c.t.Frames(1, FRAME);
    c.Seconds(0.25f);
    const float time = c.animator->GetCurrentStateInfo(0).normalizedTime;
    const float arm = c.Bone("Body/ArmL").localEulerAngles.z;
    c.animator->speed = 0.0f;
    // Two seconds are twice the clip's length, so time that still ran would leave the state and
    // fire Hug.
    c.Seconds(2.0f);
    // Exact equality is meant here: a frozen state must keep its time to the last bit.
    EXPECT_EQ(c.animator->GetCurrentStateInfo(0).normalizedTime, time);
    EXPECT_EQ(c.Bone("Body/ArmL").localEulerAngles.z, arm);
    EXPECT_EQ(c.events, std::vector<std::string>{"AnimationHold"});
    c.animator->speed = 1.0f;
    // Play goes on from 0.25 s to 0.75 s, which passes Hug but must not repeat AnimationHold.
    c.Seconds(0.5f);
    EXPECT_EQ(c.events, (std::vector<std::string>{"AnimationHold", "Hug"}));
}

TEST(Animator, EventsFireOncePerPassAlsoWhenAFrameJumpsOverThem) {
    const std::vector<std::string> threePasses = {"WaveLeft",  "WaveRight", "WaveLeft",
                                                  "WaveRight", "WaveLeft",  "WaveRight"};
    {
        SCOPED_TRACE("frame by frame");
        CharacterScene c;
        c.animator->SetTrigger("Wave");
        c.Seconds(4.0f);
        EXPECT_EQ(c.events, threePasses);
        EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
    }
    {
        SCOPED_TRACE("two long steps");
        CharacterScene c;
        c.animator->SetTrigger("Wave");
        // A step of zero takes the trigger without using up time, so the long step below starts at
        // the beginning of Wave.
        c.animator->Advance(0.0f);
        // 2.9 s cover two whole passes and 0.9 of the third, so one call has to fire all six
        // events in order.
        c.animator->Advance(2.9f);
        EXPECT_EQ(c.events, threePasses);
        EXPECT_EQ(c.animator->CurrentStateName(0), "Wave");
        c.animator->Advance(0.2f);  // leaves at 3 passes; the rest of the step plays on in Idle
        EXPECT_EQ(c.events, threePasses);
        EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
        // 2.9 + 0.2 = 3.1 s, of which Wave uses 3.0; the remaining 0.1 s has to arrive in Idle's
        // clip of 2.5 s.
        EXPECT_NEAR(c.animator->GetCurrentStateInfo(0).normalizedTime, 0.1f / 2.5f, 1e-5f);
    }
}

TEST(Animator, UpperLayerBlendsOverTheBaseByItsWeight) {
    struct Case {
        float weight;
        float headY;
        float armZ;
    };
    // Eat at half its clip: head (0, 0.9), arm 45 degrees; the idle base has the head at (0, 1), arm 0.
    for (const Case& k : {Case{0.0f, 1.0f, 0.0f}, Case{0.5f, 0.95f, 22.5f}, Case{1.0f, 0.9f, 45.0f}}) {
        SCOPED_TRACE(k.weight);
        CharacterScene c;
        const int eat = c.animator->GetLayerIndex("Eat");
        ASSERT_EQ(eat, 2);
        EXPECT_EQ(c.animator->GetLayerWeight(eat), 0.0f) << "upper layers start unseen";
        c.animator->speed = 0.0f;  // hold the pose where Play puts it
        c.animator->SetLayerWeight(eat, k.weight);
        // The last argument is a fraction of the clip, not seconds.
        c.animator->Play("Eat", eat, 0.5f);
        c.t.Frames(1, FRAME);
        EXPECT_EQ(c.animator->CurrentStateName(eat), "Eat");
        EXPECT_EQ(c.animator->CurrentStateName(0), "Idle");
        // At weight 0.5 the head is halfway from 1 to 0.9, so 0.95, and the arm halfway from 0 to
        // 45, so 22.5.
        EXPECT_NEAR(c.Bone("Body/Head").localPosition.y, k.headY, 1e-5f);
        EXPECT_NEAR(c.Bone("Body/ArmL").localEulerAngles.z, k.armZ, 1e-4f);
    }
}

TEST(Animator, AnUnseenLayerKeepsItsEventsToItself) {
    CharacterScene c;
    c.animator->Play("Eat", 2, 0.25f);
    // Layer 2 still has its starting weight of 0, so the stretch of the clip that holds Chew
    // passes silently.
    c.Seconds(0.5f);
    EXPECT_TRUE(c.events.empty());
    c.animator->SetLayerWeight(2, 1.0f);
    // The same stretch is played again from the same place, so the weight alone explains the
    // difference in events.
    c.animator->Play("Eat", 2, 0.25f);
    c.Seconds(0.5f);
    EXPECT_EQ(c.events, std::vector<std::string>{"Chew"});
}

TEST(Animator, AnEventThatSwitchesTheCharacterOffOrDestroysItEndsThePass) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "switched off");
        CharacterScene c;
        // The operation writes the event down itself, then removes the character in the middle of
        // the event pass.
        c.character->GetComponent<test::EventRecorder>()->DefineOperation("AnimationHold", [&c, destroy] {
            c.events.push_back("AnimationHold");
            if (destroy)
                c.t->Destroy(c.character);
            else
                c.character->SetActive(false);
        });
        c.animator->SetTrigger("Pampering");
        c.t.Frames(1, FRAME);
        // One long step passes both events; the second must not reach a character that is gone.
        c.animator->Advance(0.75f);
        // Extra frames give a late event the chance to show up; the check reads only the recorded
        // list, not the character.
        c.Seconds(1.0f);
        EXPECT_EQ(c.events, std::vector<std::string>{"AnimationHold"});
    }
}

}  // namespace
