// Flip-book sequences on a sprite renderer.
#include <gtest/gtest.h>

#include "engine/animation/SpriteAnimation.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;

namespace {

// Plays a four-picture sequence on a sprite renderer and checks which picture is shown after a
// given time. FlipBook builds the scene, counts the finish callbacks and turns seconds into
// frames. At 8 pictures a second each one lasts 0.125 s, which is exactly 8 frames of 1/64 s. One
// test loops the sequence, the other lets it run out.
constexpr float FRAME = 1.0f / 64.0f;

struct FlipBook {
    test::TestEngine t;
    SpriteRenderer* renderer = nullptr;
    SpriteAnimation* animation = nullptr;
    int finished = 0;

    explicit FlipBook(bool loop) {
        t.LoadBuilt("Room", [&](Scene& s) {
            GameObject& o = s.CreateObject("Coin");
            renderer = &o.AddComponent<SpriteRenderer>();
            animation = &o.AddComponent<SpriteAnimation>();
            for (const char* name : {"coin0", "coin1", "coin2", "coin3"})
                animation->frames.push_back(test::NamedSprite(name));
            animation->frameRate = 8.0f;
            animation->loop = loop;
            // Captures this, so a FlipBook has to stay where it was built and must not be copied
            // or moved.
            animation->onFinished = [this] { ++finished; };
        });
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : ""; }
    void Seconds(float s) { t.Frames(static_cast<int>(s / FRAME + 0.5f), FRAME); }
};

TEST(SpriteAnimation, FramesFollowTheRateAndLoop) {
    FlipBook f(true);
    f.t.Frames(1, FRAME);
    EXPECT_EQ(f.Shown(), "coin0") << "plays from the first frame on awake";
    std::vector<std::string> shown;
    for (int i = 0; i < 6; ++i) {
        f.Seconds(0.125f);  // one frame at 8 per second
        shown.push_back(f.Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"coin1", "coin2", "coin3", "coin0", "coin1", "coin2"}));
    EXPECT_EQ(f.finished, 0);
    f.animation->Stop();
    f.Seconds(0.5f);
    // Stop freezes the picture that was showing and does not go back to the first.
    EXPECT_EQ(f.Shown(), "coin2");
    f.animation->Restart();
    // No frame has run since Restart, so the first picture must be set within the call itself.
    EXPECT_EQ(f.Shown(), "coin0");
    f.Seconds(0.25f);
    EXPECT_EQ(f.Shown(), "coin2");
}

TEST(SpriteAnimation, AOneShotHoldsItsLastFrameAndReportsOnce) {
    FlipBook f(false);
    f.Seconds(0.375f);
    EXPECT_EQ(f.Shown(), "coin3");
    // The last picture has its own 0.125 s to run, so the sequence ends at 4 / 8 = 0.5 s and not
    // when coin3 appears.
    EXPECT_TRUE(f.animation->isPlaying());
    f.Seconds(0.125f);
    EXPECT_FALSE(f.animation->isPlaying());
    f.Seconds(1.0f);
    EXPECT_EQ(f.Shown(), "coin3");
    // A further second has passed since the end, which would reveal a callback that repeats.
    EXPECT_EQ(f.finished, 1);
}

}  // namespace
