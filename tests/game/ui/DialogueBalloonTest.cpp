// The speech balloon: one sentence at a time, at least 2 s and at most 6 s, closed by a touch after 2 s.
#include <gtest/gtest.h>

#include "engine/ui/UIFactory.h"
#include "game/ui/DialogueBalloon.h"
#include "tests/support/TestEngine.h"

using game::DialogueBalloon;

namespace {

constexpr float FRAME = 1.0f / 60;

// Builds a scene with a canvas and one balloon, runs a first frame, and then moves time in fixed
// steps, so the tests can place a touch just before or after a limit.
struct BalloonFixture {
    test::TestEngine t;
    DialogueBalloon* balloon = nullptr;

    BalloonFixture() {
        t.LoadBuilt("LivingRoom", [this](engine::Scene& scene) {
            balloon = &DialogueBalloon::Create(engine::ui::CreateCanvas(scene, "Canvas"));
        });
        t.Frames(1);
    }
    // Adding a half rounds to the nearest whole frame: 0.5 s is 30 frames. Plain truncation could
    // lose a frame when the float division lands just below the whole number.
    void Seconds(float seconds) { t.Frames(static_cast<int>(seconds / FRAME + 0.5f), FRAME); }
    // Began and Ended arrive in separate frames, so a touch also moves time on by 2/60 s, about
    // 0.03 s.
    void Touch() {
        t->input().QueueTouch(0, engine::TouchPhase::Began, {10, 10});
        t.Frames(1, FRAME);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, {10, 10});
        t.Frames(1, FRAME);
    }
    // Tells whether the object is still visible. It can lag behind isDialogueOpen, which falls as
    // soon as closing begins, while the object stays until the animation ends.
    bool shown() const { return balloon->balloon->activeSelf(); }
};

}  // namespace

TEST(DialogueBalloon, StartsClosedAndShowsOneSentenceAtATime) {
    BalloonFixture f;
    EXPECT_EQ(DialogueBalloon::instance, f.balloon);
    EXPECT_FALSE(f.shown());
    f.balloon->ShowDialogue("I am hungry. Feed me");
    f.Seconds(0.5f);
    f.balloon->ShowDialogue("Take me to toilet");  // ignored: a sentence is open
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.balloon->messageText->text, "I am hungry. Feed me");
    EXPECT_EQ(f.balloon->balloon->transform().localScale.x, 1.0f) << "popped open";
}

TEST(DialogueBalloon, TouchesCloseItOnlyAfterTwoSeconds) {
    struct Case {
        float touchAfter;
        bool closes;
    };
    // 1.9 and 2.1 lie close on both sides of the limit. Even with its two frames, the touch at 1.9
    // s ends at about 1.93 s, still too early.
    for (const Case& c : {Case{1.0f, false}, Case{1.9f, false}, Case{2.1f, true}, Case{3.0f, true}}) {
        SCOPED_TRACE(c.touchAfter);
        BalloonFixture f;
        f.balloon->ShowDialogue("Take me to toilet");
        f.Seconds(c.touchAfter);
        f.Touch();
        EXPECT_EQ(f.balloon->isDialogueOpen, !c.closes);
        f.Seconds(0.5f);
        EXPECT_EQ(f.shown(), !c.closes) << "the close animation has ended";
    }
}

TEST(DialogueBalloon, WithoutATouchItClosesAfterSixSecondsAndOpensAgain) {
    BalloonFixture f;
    f.balloon->ShowDialogue("Put me to bed, I am sleepy!");
    // 5.9 s and then 6.1 s enclose the automatic close.
    f.Seconds(5.9f);
    EXPECT_TRUE(f.balloon->isDialogueOpen);
    f.Seconds(0.2f);
    EXPECT_FALSE(f.balloon->isDialogueOpen);
    f.Seconds(0.5f);
    EXPECT_FALSE(f.shown());
    f.balloon->ShowDialogue("I am hungry. Feed me");
    f.Seconds(0.5f);
    EXPECT_TRUE(f.shown());
    EXPECT_EQ(f.balloon->messageText->text, "I am hungry. Feed me");
}

TEST(DialogueBalloon, ATouchClosingItCancelsThePendingSixSecondClose) {
    BalloonFixture f;
    f.balloon->ShowDialogue("Take me to toilet");
    f.Seconds(3);
    f.Touch();
    f.Seconds(1);
    // Opened again at 4 s: the first sentence's six-second close (due at 6 s) must not cut it short.
    f.balloon->ShowDialogue("I am hungry. Feed me");
    // This ends about 8 s after the first sentence opened, past its close at 6 s, but just 4 s
    // into the second one, whose own close is still 2 s away.
    f.Seconds(4);
    EXPECT_TRUE(f.balloon->isDialogueOpen);
    EXPECT_TRUE(f.shown());
}

TEST(DialogueBalloon, TheCloseButtonWorksOnlyAfterTheProtectedTime) {
    BalloonFixture f;
    f.balloon->ShowDialogue("Take me to toilet");
    f.Seconds(1);
    f.balloon->CloseDialogue();
    f.t.Frames(1);
    EXPECT_TRUE(f.balloon->isDialogueOpen);
    // Brings the sentence to about 2.5 s, past the protected time. The same call that was ignored
    // at 1 s now closes it.
    f.Seconds(1.5f);
    f.balloon->CloseDialogue();
    f.t.Frames(1);
    EXPECT_FALSE(f.balloon->isDialogueOpen);
}
