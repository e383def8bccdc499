// The flip-book player: wrap modes, replays, pause and stop, and names that are not in its list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TestEngine.h"

using engine::SpriteAnimator;

namespace {

// Checks the flip-book player by writing down the pictures it shows as a string of letters. Build
// makes a scene in which each letter of an animation's name is one picture, and Watch runs frames
// and adds a letter when the picture changes. A test then compares that string with the expected
// order, calling Play, Pause or Stop in between. Times below are in engine frames of 1/60 s, so a
// picture at 10 a second lasts 0.1 s.
constexpr int FPS = 10;  // six frames of the test engine per picture

// The texture is a mere placeholder; the tests look at the name alone.
engine::SpritePtr Named(const std::string& name) {
    auto sprite = engine::Sprite::Create(engine::Texture::Create(4, 4));
    sprite->name = name;
    return sprite;
}

struct SpriteAnimatorTest : ::testing::Test {
    test::TestEngine t;
    SpriteAnimator* animator = nullptr;
    engine::SpriteRenderer* renderer = nullptr;

    // An animator with the animations given (each "ABC" is frames A, B, C) on a child picture.
    void Build(std::vector<std::pair<std::string, SpriteAnimator::WrapMode>> animations,
               bool playOnStart = true) {
        t.LoadBuilt("Flip", [&](engine::Scene& s) {
            engine::GameObject& root = s.CreateObject("Flip");
            // The renderer sits on a child, so the animator has to find it below its own object.
            renderer = &s.CreateObject("Picture", &root.transform()).AddComponent<engine::SpriteRenderer>();
            animator = &root.AddComponent<SpriteAnimator>();
            animator->bPlayOnStart = playOnStart;
            for (const auto& [frames, mode] : animations) {
                SpriteAnimator::SpriteAnimation a;
                a.animName = frames;
                a.wrapMode = mode;
                a.fps = FPS;
                for (char c : frames) a.sprites.push_back(Named(std::string(1, c)));
                animator->animList.push_back(std::move(a));
            }
        });
        t.Frames(1);  // the scene's components start
    }
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "-"; }
    // The pictures shown over the seconds given, each change written once.
    std::string Watch(double seconds) {
        // The picture already showing is the first letter, so the result starts with the state
        // before any frame runs.
        std::string seen = Shown();
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) {
            t.Frames(1);
            // Compared with the last letter written, so a held picture appears once however long
            // it stays. A dash stands for no picture.
            if (Shown() != std::string(1, seen.back())) seen += Shown();
        }
        return seen;
    }
};

TEST_F(SpriteAnimatorTest, EachWrapModeRunsItsOwnWay) {
    struct Case {
        SpriteAnimator::WrapMode mode;
        const char* seen;  // the pictures of the first second and a half at ten a second (or all of them)
    };
    // PingPong turns round without showing an end picture twice: ABCBA, not ABCCBAA.
    const Case cases[] = {
        {SpriteAnimator::WrapMode::Once, "ABC"},
        {SpriteAnimator::WrapMode::ClampForever, "ABC"},
        {SpriteAnimator::WrapMode::Loop, "ABCABCABCABCA"},
        {SpriteAnimator::WrapMode::PingPong, "ABCBABCBABCBA"},
    };
    for (const Case& c : cases) {
        // Building again loads a new scene and points animator and renderer at its objects, so a
        // case does not inherit the state of the last.
        Build({{"ABC", c.mode}});
        const std::string seen = Watch(2.0), expected = c.seen;
        // Two seconds show about 20 pictures when looping, so long results are cut to 13 letters.
        // Shorter ones are compared whole, which proves that Once and ClampForever stop at C.
        EXPECT_EQ(seen.size() < 13 ? seen : seen.substr(0, 13), expected) << static_cast<int>(c.mode);
    }
}

TEST_F(SpriteAnimatorTest, DefaultModeTakesTheAnimatorsOwnAndASinglePictureHolds) {
    Build({{"ABC", SpriteAnimator::WrapMode::Default}, {"D", SpriteAnimator::WrapMode::PingPong}}, false);
    // Set before Play, which works because this scene was built not to play on start.
    animator->defaultWrapMode = SpriteAnimator::WrapMode::Once;
    animator->Play(0);
    EXPECT_EQ(Watch(1.0), "ABC");
    animator->Play(1);
    EXPECT_EQ(Watch(1.0), "D");
    // With a single picture PingPong has nowhere to turn, yet the animation still counts as the
    // one playing.
    EXPECT_EQ(animator->Playing(), "D");
}

TEST_F(SpriteAnimatorTest, OnceStopsOnItsLastPictureAndPlayingItAgainDoesNothing) {
    Build({{"ABC", SpriteAnimator::WrapMode::Once}, {"XY", SpriteAnimator::WrapMode::Loop}});
    EXPECT_EQ(Watch(1.0), "ABC");
    EXPECT_TRUE(animator->isPlaying());  // still marked playing, so the same index is not restarted
    animator->Play(0);
    animator->Play("ABC");
    EXPECT_EQ(Watch(1.0), "C");
    animator->PlayByName("XY");  // another animation starts from its first picture
    // 0.25 s is 15 frames and a picture takes 6, so there are two changes after the first X.
    EXPECT_EQ(Watch(0.25), "XYX");
}

TEST_F(SpriteAnimatorTest, PauseKeepsThePlaceAndStopStartsOver) {
    Build({{"ABCD", SpriteAnimator::WrapMode::Loop}});
    EXPECT_EQ(Watch(0.15), "AB");
    animator->Pause();
    EXPECT_TRUE(animator->bPaused);
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(Watch(0.5), "B");
    animator->Play();
    // Play without an argument goes on from B, where Pause left it, and not from A.
    EXPECT_EQ(Watch(0.25), "BCD");
    animator->Stop();
    // Stop rewinds at once, before another frame runs.
    EXPECT_EQ(animator->iFrame, 0);
    animator->Play();
    // 0.05 s is 3 frames, less than one picture, so only the starting A can be seen.
    EXPECT_EQ(Watch(0.05), "A");
}

TEST_F(SpriteAnimatorTest, ANameNotInTheListDoesNothingAndAsksForItLogAnError) {
    Build({{"AB", SpriteAnimator::WrapMode::Loop}}, false);
    // Created after Build, so warnings logged while the scene loads are not counted.
    engine::test::LogCapture log;
    animator->PlayByName("Missing");
    EXPECT_EQ(Watch(0.5), "-");
    EXPECT_FALSE(animator->isPlaying());
    EXPECT_EQ(animator->GetAnimationIndex("AB"), 0);
    EXPECT_EQ(animator->GetAnimationIndex("Missing"), -1);
    // The missing name was asked for twice, by PlayByName and by GetAnimationIndex, and the two
    // together leave exactly one warning.
    EXPECT_EQ(log.WarningsContaining("No animation \"Missing\" found."), 1u);
    EXPECT_EQ(animator->GetAnimationName(0), "AB");
    // The list has one entry, so -1 and 1 are the nearest indices outside it on either side, each
    // worth one warning.
    for (int index : {-1, 1}) EXPECT_EQ(animator->GetAnimationName(index), "");
    EXPECT_EQ(log.WarningsContaining("Requested index is out of range"), 2u);
}

TEST_F(SpriteAnimatorTest, EditorPlayStepsOnePictureAtATime) {
    Build({{"ABC", SpriteAnimator::WrapMode::Loop}}, false);
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        // No frames run in this loop, so the call itself must move to the next picture. The fourth
        // call wraps round to A.
        animator->EditorPlay(0);
        seen += Shown();
    }
    EXPECT_EQ(seen, "ABCA");
}

TEST_F(SpriteAnimatorTest, ReEnablingPlaysAgainFromTheStart) {
    Build({{"ABC", SpriteAnimator::WrapMode::Loop}});
    EXPECT_EQ(Watch(0.15), "AB");
    animator->gameObject().SetActive(false);
    EXPECT_FALSE(animator->isPlaying());
    animator->gameObject().SetActive(true);
    // B was showing when the object was switched off, so starting with A again shows that the
    // place was not kept.
    EXPECT_EQ(Watch(0.15), "AB");
}

}  // namespace
