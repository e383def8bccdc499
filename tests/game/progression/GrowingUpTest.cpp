// The growing-up scene: the stars, the change of figure, the cover, the music and the way back to the
// room the player came from, now with the grown-up.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Scene.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/AudioManager.h"
#include "game/frame/CircleCover.h"
#include "game/frame/Constants.h"
#include "game/progression/growing/GrownUpTransformation.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using game::Constants;
using game::GrownUpTransformation;

namespace {

// Seconds from the start of the scene to the return. The tests look about 0.05 s to either side,
// so a change in the scene's timing moves this figure too.
constexpr double BACK_IN_THE_ROOM = 16.45;

// Saves a player who has just reached the grown-up threshold and last stood in the kitchen, with
// sound and music on. Open() enters the scene and sets startTime; Elapsed() and RunUntil() count
// from there, so Open() has to come first.
struct GrowingUp : test::GameFixture {
    double startTime = 0;

    void SetUp() override {
        GameFixture::SetUp();
        Prefs::SetInt(Constants::SOUND, 1);
        Prefs::SetInt(Constants::MUSIC, 1);
        // The level-up sequence has just reached 300 points in the kitchen.
        Prefs::SetInt(Constants::XP_LEVEL, Constants::GROWNUP_LEVEL_THRESHOLD);
        Prefs::SetString(Constants::LAST_LOAD_SCENE, Constants::KITCHENROOM);
        // The saved values are written before the game starts, so nothing that reads them at start
        // can see others.
        StartGame();
    }

    // Opens the scene and runs the frame in which it starts.
    GrownUpTransformation& Open() {
        (*t)->scenes().LoadScene(Constants::GROWING_UP_ROOM);
        t->Frames(1);
        t->Frames(1);
        startTime = (*t)->time().time;
        return *Scene()->Find("GrownUpTransformation")->GetComponent<GrownUpTransformation>();
    }
    engine::Scene* Scene() { return (*t)->scenes().activeScene(); }
    std::string SceneName() { return (*t)->scenes().activeSceneName(); }
    double Elapsed() { return (*t)->time().time - startTime; }
    // Runs frames until that many seconds after the start, or until the scene has gone.
    void RunUntil(double seconds, const std::function<void()>& eachFrame = {}) {
        // The 1e-6 absorbs the rounding in summed frame times, so a target that falls on a frame
        // does not cost one frame more. The loop also ends when the scene has been left, and the
        // caller has to check which of the two happened.
        while (Elapsed() < seconds - 1e-6 && SceneName() == Constants::GROWING_UP_ROOM) {
            t->Frames(1);
            // The frame just run may have left the scene, and the callbacks hold references to
            // objects in it, so the name is checked again before the call.
            if (eachFrame && SceneName() == Constants::GROWING_UP_ROOM) eachFrame();
        }
    }
    AudioSource& RoomMusic() { return *game::AudioManager::instance->source; }
    // True only for exactly one object of that name, and an active one. A false result does not
    // tell a hidden object from an absent one or from duplicates.
    bool ActiveInRoom(const char* name) {
        auto all = Scene()->FindAll(name, true);
        return all.size() == 1 && all[0]->activeInHierarchy();
    }
};

TEST_F(GrowingUp, ReturnsToTheSavedRoomWithTheGrownUpAndItsMusic) {
    Open();
    EXPECT_EQ(SceneName(), Constants::GROWING_UP_ROOM);
    RunUntil(BACK_IN_THE_ROOM - 0.05);
    EXPECT_EQ(SceneName(), Constants::GROWING_UP_ROOM) << "left after " << Elapsed() << " s";
    RunUntil(BACK_IN_THE_ROOM + 0.05);
    // Stops the test here, since the checks below only make sense in the kitchen.
    ASSERT_EQ(SceneName(), Constants::KITCHENROOM) << "still there after " << Elapsed() << " s";
    t->Frames(2);

    // The saved points stand at the threshold, so the room has to show the grown-up and not the
    // baby.
    EXPECT_TRUE(ActiveInRoom("Character"));
    EXPECT_FALSE(ActiveInRoom("CharacterBaby"));
    EXPECT_EQ(RoomMusic().clip, game::AudioManager::instance->backgroundMusic.get());
    EXPECT_TRUE(RoomMusic().isPlaying());
}

TEST_F(GrowingUp, StarsBurstTheBabyBecomesTheGrownUpAndTheStarsStop) {
    GrownUpTransformation& show = Open();
    ASSERT_NE(show.particleStars, nullptr);
    ASSERT_EQ(show.emissionModule, &show.particleStars->emission);
    GameObject* baby = show.baby;
    GameObject* grownUp = show.grownUp;
    EXPECT_TRUE(baby->activeSelf());
    EXPECT_FALSE(grownUp->activeSelf());

    // Each stays empty until its stage is first seen, so a stage is stamped once, with the time of
    // the first frame that shows it.
    std::optional<double> burst, change, stop, cheering;
    float scaleJustAfterChange = 0;
    // 13 s ends well before the return at 16.45 s, so the objects behind show are still there for
    // the checks after the loop.
    RunUntil(13.0, [&] {
        const ParticleSystem& stars = *show.particleStars;
        if (!burst && show.emissionModule->rateOverTime == GrownUpTransformation::BURST_RATE) {
            burst = Elapsed();
            EXPECT_TRUE(stars.isEmitting());
            EXPECT_EQ(stars.startLifetime.min, 5.0f);
            EXPECT_EQ(stars.startLifetime.max, 5.0f);
            EXPECT_EQ(stars.startSpeed.min, 0.5f);
            EXPECT_EQ(stars.startSpeed.max, 8.0f);
            EXPECT_EQ(stars.gravityModifier, 0.75f);
        }
        // The baby's disappearance marks the change. The grown-up must be active in the same
        // frame, so no frame shows an empty stage.
        if (!change && !baby->activeSelf()) {
            change = Elapsed();
            EXPECT_TRUE(grownUp->activeSelf());
            scaleJustAfterChange = grownUp->transform().localScale.x;
        }
        // Stars that are not emitting count as stopped only after the burst; otherwise a quiet
        // moment before it would be taken for the stop.
        if (burst && !stop && !stars.isEmitting()) stop = Elapsed();
        if (change && !cheering &&
            grownUp->GetComponentInChildren<Animator>()->CurrentStateName(0) == Constants::HAPPINES)
            cheering = Elapsed();
        // From 0.05 s after the growth time on, every frame is checked, so a scale that overshoots
        // or drifts later fails as well.
        if (change && Elapsed() > *change + GrownUpTransformation::GROW_TIME + 0.05) {
            EXPECT_FLOAT_EQ(grownUp->transform().localScale.x, 1.0f);
            EXPECT_FLOAT_EQ(grownUp->transform().localScale.y, 1.0f);
        }
    });
    // The comparisons below dereference all four, which is undefined for an empty optional.
    ASSERT_TRUE(burst && change && stop && cheering);
    // The burst leads into the change and the stars stop before the cover closes again.
    EXPECT_LT(*burst, *change);
    EXPECT_LT(*change, *stop);
    EXPECT_LT(*stop, 11.55);
    EXPECT_LT(scaleJustAfterChange, 1.0f);
    EXPECT_GT(show.particleStars->particleCount(), 0) << "stars already out fall on after the stop";
}

// The cover's scale runs opposite to what it lets you see: CLOSED_SCALE hides the scene and 0
// leaves it open. It must be open by 3.05 s, still open at 14.9 s and nearly closed at 16 s,
// before the return at 16.45 s.
TEST_F(GrowingUp, CoverOpensOnTheSceneAndClosesBeforeTheReturn) {
    GrownUpTransformation& show = Open();
    Transform& cover = show.imageXpFade->transform();
    EXPECT_NEAR(cover.localScale.x, game::CircleCover::CLOSED_SCALE, 1.0f);
    RunUntil(3.05);
    EXPECT_FLOAT_EQ(cover.localScale.x, 0.0f);
    RunUntil(14.9);
    EXPECT_FLOAT_EQ(cover.localScale.x, 0.0f);
    RunUntil(16.0);
    EXPECT_GT(cover.localScale.x, 39.0f);
    // Depth stays at 1 while x has passed 39, so closing must not scale all three axes alike.
    EXPECT_NEAR(cover.localScale.z, 1.0f, 0.01f);
}

struct SoundCase {
    int sound;
    bool musicPlays;
};

struct GrowingUpSound : GrowingUp, ::testing::WithParamInterface<SoundCase> {};

TEST_P(GrowingUpSound, TransformationMusicFollowsTheSoundSwitchAndTheRoomMusicWaits) {
    // Overrides the value from SetUp() after the game has started but before the scene opens, so
    // the scene has to read the switch when it starts.
    Prefs::SetInt(Constants::SOUND, GetParam().sound);
    GrownUpTransformation& show = Open();
    AudioSource& music = *show.gameObject().GetComponent<AudioSource>();
    EXPECT_EQ(music.isPlaying(), GetParam().musicPlays);
    // Seeded with the present state, because the callback first runs one frame later.
    bool everPlayed = music.isPlaying();
    bool roomMusicPlayed = false;
    // The callback is not run once the scene has been left, so room music that starts in the
    // kitchen does not count against the transformation.
    RunUntil(BACK_IN_THE_ROOM + 0.05, [&] {
        everPlayed = everPlayed || music.isPlaying();
        roomMusicPlayed = roomMusicPlayed || RoomMusic().isPlaying();
    });
    EXPECT_EQ(everPlayed, GetParam().musicPlays);
    EXPECT_FALSE(roomMusicPlayed) << "the room music must not play over the transformation";
    ASSERT_EQ(SceneName(), Constants::KITCHENROOM);
    // Holds in both cases: MUSIC stays on, and switching SOUND off must not silence the room.
    EXPECT_TRUE(RoomMusic().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(SoundSwitch, GrowingUpSound,
                         ::testing::Values(SoundCase{1, true}, SoundCase{0, false}),
                         [](const ::testing::TestParamInfo<SoundCase>& info) {
                             return std::string(info.param.sound == 1 ? "SoundOn" : "SoundOff");
                         });

// Asks RoomToReturnTo() directly, without playing the scene. A saved room is used only if it is
// one to go back to: an unknown name falls back to the living room, and so does the growing-up
// scene itself, which would otherwise lead into itself again.
TEST_F(GrowingUp, ReturnsToTheFirstRoomWhenNoRoomWasSaved) {
    struct Case {
        std::optional<std::string> saved;
        const char* expected;
    };
    const Case cases[] = {
        {std::string(Constants::KITCHENROOM), Constants::KITCHENROOM},
        {std::string(Constants::BATHROOM), Constants::BATHROOM},
        {std::nullopt, Constants::LIVINGROOM},
        {std::string("Nowhere"), Constants::LIVINGROOM},
        {std::string(Constants::GROWING_UP_ROOM), Constants::LIVINGROOM},
    };
    for (const Case& c : cases) {
        // SetUp() and the rows before leave a room saved, so the row without one has to delete the
        // key.
        if (c.saved)
            Prefs::SetString(Constants::LAST_LOAD_SCENE, *c.saved);
        else
            Prefs::DeleteKey(Constants::LAST_LOAD_SCENE);
        EXPECT_EQ(GrownUpTransformation::RoomToReturnTo((*t)->scenes()), c.expected)
            << c.saved.value_or("(none)");
    }
}

}  // namespace
