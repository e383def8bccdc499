// The room music rule on every scene load and the effects switch's restore-by-position.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/SoundSwitch.h"
#include "tests/game/GameFixture.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using game::AudioManager;
using game::Constants;

namespace {

// Loads scenes one after another and listens to the single music source that AudioManager holds
// across them. Music is switched on in the preferences before the game starts, because the tests
// skip the splash that would do it. The first test follows which clip plays and when it falls
// silent; the second mutes and restores the effects of a scene made for the test.
struct RoomAudio : test::GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        Prefs::SetInt(Constants::MUSIC, 1);  // as the splash leaves it
        StartGame();
    }
    void Load(const char* scene) {
        (*t)->scenes().LoadScene(scene);
        t->Frames(2);
    }
    // Valid only once a scene has been loaded and AudioManager has set its instance; the first
    // test asserts that before using it.
    AudioSource& music() { return *AudioManager::instance->source; }
};

TEST_F(RoomAudio, MusicFollowsTheStageAndIsSilentInMiniGamesAndColouring) {
    Load(Constants::LIVINGROOM);
    ASSERT_NE(AudioManager::instance, nullptr);
    EXPECT_TRUE(music().isPlaying());
    EXPECT_EQ(music().clip, AudioManager::instance->backgroundMusicBaby.get());

    Load(Constants::MINI_GAME_2);
    EXPECT_FALSE(music().isPlaying());
    Load(Constants::KITCHENROOM);
    EXPECT_TRUE(music().isPlaying());
    Load(Constants::COLORING_BOOK_MAIN_MENU);
    EXPECT_FALSE(music().isPlaying());

    // Reaching 300 points changes the music at the next load.
    Prefs::SetInt(Constants::XP_LEVEL, Constants::GROWNUP_LEVEL_THRESHOLD);
    Load(Constants::BEDROOM);
    // Compares the clip's identity, so the grown-up music must have replaced the baby's and not
    // merely be playing.
    EXPECT_EQ(music().clip, AudioManager::instance->backgroundMusic.get());
    EXPECT_TRUE(music().isPlaying());

    // Music switched off stays off through a change of room and comes back when switched on.
    EXPECT_FALSE(game::SoundSwitch::ToggleMusic());
    EXPECT_FALSE(music().isPlaying());
    Load(Constants::LIVINGROOM);
    EXPECT_FALSE(music().isPlaying());
    EXPECT_TRUE(game::SoundSwitch::ToggleMusic());
    EXPECT_TRUE(music().isPlaying());
}

TEST_F(RoomAudio, EffectsSwitchRestoresEveryVolumeByPositionAndLeavesTheMusicAlone) {
    // Filled when the "Noisy" scene is built, in creation order; the pointers are used only while
    // that scene stays loaded.
    std::vector<AudioSource*> effects;
    (*t)->scenes().Register("Noisy", [&](Scene& s) {
        // The source at 0.0 matters: it must come back silent, not at some default volume.
        for (float v : {0.25f, 0.0f, 0.8f}) {
            auto& source = s.CreateObject("Effect").AddComponent<AudioSource>();
            source.volume = v;
            effects.push_back(&source);
        }
    });
    Prefs::SetInt(Constants::SOUND, 1);
    // A room comes first so that the music exists and its volume can be compared after the switch.
    Load(Constants::LIVINGROOM);
    Load("Noisy");
    const float musicVolume = music().volume;
    game::SoundSwitch soundSwitch;
    // The return value is the new state: false for off, then true for on. The volumes go from
    // 0.25, 0 and 0.8 to all zero and back to the same three in the same places.
    EXPECT_FALSE(soundSwitch.ToggleSound(*t->engine));
    EXPECT_EQ(Prefs::GetInt(Constants::SOUND), 0);
    for (AudioSource* e : effects) EXPECT_EQ(e->volume, 0.0f);
    EXPECT_EQ(music().volume, musicVolume);
    EXPECT_TRUE(soundSwitch.ToggleSound(*t->engine));
    EXPECT_EQ(Prefs::GetInt(Constants::SOUND), 1);
    EXPECT_EQ(effects[0]->volume, 0.25f);
    EXPECT_EQ(effects[1]->volume, 0.0f);
    EXPECT_EQ(effects[2]->volume, 0.8f);
    EXPECT_EQ(music().volume, musicVolume);
}

}  // namespace
