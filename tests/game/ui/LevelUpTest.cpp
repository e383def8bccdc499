// The HUD's experience side: the bar animation, the level-up sequence with the strip and the mini player,
// the level-complete panel with its rewards and jingle, and the hand-off to growing up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/progression/XpLevel.h"
#include "game/progression/levels/ILevelRewards.h"
#include "game/scenes/RoomScene.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/LevelCompletePanel.h"
#include "game/ui/hud/LevelUpSequence.h"
#include "tests/game/GameWorld.h"
#include "tests/game/progression/FakeLevelRewards.h"
#include "tests/support/TestEngine.h"

using engine::Prefs;
using game::Constants;
using game::LevelUpSequence;
using game::UIButtonHandler;
using game::XpLevel;

namespace {

using Catalogue = test::FakeLevelRewards;

// The length matters: a voice started early in a check is still sounding when the test counts it
// seconds later, so a count of active voices equals the number of times the clip was started.
std::shared_ptr<engine::AudioClip> Tone(std::string name) {
    return engine::AudioClip::Create(std::move(name), std::vector<float>(4000, 0.1f), 1, 1000);  // 4 s
}

// Builds a room with a chosen number of points and sound setting, then gives the tests short
// readings of the HUD. The accessors look the HUD up again through its static instance on each
// call, so they keep working after LoadRoom replaces the room, but they must not be used while a
// scene without a HUD is loaded.
struct LevelUpFixture : test::GameWorld {
    Catalogue catalogue;
    engine::SilentAudioBackend* device = nullptr;

    explicit LevelUpFixture(int points, const char* room = Constants::LIVINGROOM, int sound = 0) {
        // The preferences are written before the room is built, because the HUD takes its starting
        // bar and level from them: 99 points must already read as a fill of 0.99 and level 0 when
        // the constructor returns.
        Prefs::SetInt(Constants::XP_LEVEL, points);
        Prefs::SetInt(Constants::SOUND, sound);
        auto backend = std::make_unique<engine::SilentAudioBackend>();
        // The address is taken before the move, since the audio system owns the backend afterwards
        // and the local pointer is left empty. The fixture keeps this plain pointer just to read
        // the voices back.
        device = backend.get();
        t->System<engine::AudioSystem>().SetBackend(std::move(backend));
        // The catalogue is handed over by address, so a test can fill in its rows after the
        // constructor has run, as long as it does so before the level-up that looks them up.
        t->Provide<game::ILevelRewards>(&catalogue);
        // The growing-up scene is reduced to one bare object, enough for a scene change to succeed
        // and be recognised by the active scene's name.
        t->scenes().Register(Constants::GROWING_UP_ROOM,
                             [](engine::Scene& scene) { scene.CreateObject("GrowingUpShell"); });
        LoadRoom(room);
        // The clips can be set once the room has loaded, as the manager's instance is looked up
        // here; without a manager the fixture carries on with no tones.
        if (game::AudioManager::instance) {
            game::AudioManager::instance->clips.unlockItem = Tone("unlockItem");
            game::AudioManager::instance->clips.levelUpTransition = Tone("levelUpTransition");
        }
    }
    void LoadRoom(const char* room) {
        BuildRoom(room);
        t.Frames(1);
    }
    UIButtonHandler& hud() { return *UIButtonHandler::instance; }
    LevelUpSequence& sequence() { return *hud().levelUpSequence; }
    float fill() { return hud().imageXpBarFill->fillAmount; }
    std::string levelText() { return hud().textXpLevel->text; }
    // Reads the parent of the fill image, the object that is switched off while the strip is up.
    // The fill image's own active flag would not show that.
    bool barShown() { return hud().imageXpBarFill->transform().parent()->gameObject().activeInHierarchy(); }
    bool stripShown() { return hud().xpLevelPanel->activeInHierarchy(); }
    bool panelShown() { return hud().levelCompletedPanel->activeInHierarchy(); }
    game::LevelCompletePanel& panel() {
        return *hud().levelCompletedPanel->GetComponent<game::LevelCompletePanel>();
    }
    // Runs frames until the condition holds or the seconds are up; true when it held.
    bool RunUntil(const std::function<bool()>& condition, float seconds) {
        // The condition is tested before each frame, so one that already holds costs no frames,
        // and one that samples values sees each frame's result once. A limit of 1 second gives 60
        // frames, with a last test after the final one.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (condition()) return true;
            t.Frames(1);
        }
        return condition();
    }
    // Rounds to whole frames, since a product such as 0.2 * 60 need not be exact in floating point
    // and truncation could lose a frame.
    void Seconds(float seconds) { t.Frames(static_cast<int>(std::lround(seconds * 60.0f))); }
    int Voices(const std::string& clip) {
        const auto voices = device->ActiveVoices();
        return static_cast<int>(std::count_if(voices.begin(), voices.end(),
                                              [&](const auto& voice) { return voice.clipName == clip; }));
    }
    std::vector<std::string> ShownRewards() {
        std::vector<std::string> shown;
        // A slot counts as filled when the parent of its text is switched on. The names come back
        // in slot order, so comparing the lists also checks the order of the rewards.
        for (engine::Text* text : sequence().slots.textUnlockedItem)
            if (text->transform().parent()->gameObject().activeSelf()) shown.push_back(text->text);
        return shown;
    }
    // Where the mini player stands, relative to a level's marker.
    engine::Vector2 MiniPlayerFrom(int level) {
        // Converting the world position into the marker's own space gives the same offset however
        // far the strip has scrolled and whichever parent the mini player has at that moment.
        engine::Transform& marker = sequence().levels[static_cast<size_t>(level)]->transform();
        return (marker.InverseTransformPoint(sequence().miniPlayer->transform().position())).XY();
    }
};

// An upper bound for RunUntil, which stops as soon as its condition holds. The full 480 frames run
// just when the awaited thing does not happen.
constexpr float SEQUENCE_SECONDS = 8.0f;  // cover, strip, walk, cover, with room to spare

}  // namespace

// Follows one level-up from start to finish in the order the player sees it: bar, strip, walk,
// panel, close. A level is 100 points, so 99 + 1 lands exactly on the boundary with nothing left
// over for the new bar.
TEST(LevelUp, OnePointPastNinetyNineWrapsTheBarAndCompletesLevelZero) {
    LevelUpFixture f(99);
    EXPECT_FLOAT_EQ(f.fill(), 0.99f);
    EXPECT_EQ(f.levelText(), "0");
    EXPECT_FALSE(f.stripShown());
    EXPECT_FALSE(f.panelShown());

    XpLevel::instance->IncreaseXpValue(1);
    EXPECT_EQ(XpLevel::instance->xpLevel, 0) << "the level before the increase";
    float highest = 0;
    bool wrapped = false;
    ASSERT_TRUE(f.RunUntil(
        [&] {
            highest = std::max(highest, f.fill());
            // The empty bar counts as a wrap just after a full one has been seen, so a bar that
            // jumped from 0.99 straight to 0 would fail here.
            wrapped = wrapped || (highest >= 1.0f && f.fill() == 0.0f);
            return !f.sequence().barAnimating();
        },
        1));
    EXPECT_FLOAT_EQ(highest, 1.0f) << "the bar fills to the end";
    EXPECT_TRUE(wrapped) << "then restarts from empty";
    EXPECT_FLOAT_EQ(f.fill(), 0.0f);
    EXPECT_EQ(f.levelText(), "1");
    EXPECT_TRUE(f.sequence().sequenceRunning());

    ASSERT_TRUE(f.RunUntil([&] { return f.stripShown(); }, 2));
    EXPECT_FALSE(f.barShown()) << "the strip replaces the bar";
    EXPECT_TRUE(f.sequence().miniPlayer->gameObject().activeInHierarchy());
    ASSERT_TRUE(f.RunUntil([&] { return f.panelShown(); }, SEQUENCE_SECONDS));
    EXPECT_FALSE(f.stripShown());
    EXPECT_TRUE(f.barShown());
    EXPECT_EQ(f.sequence().textLevelCompletedLevel->text, "0") << "the level just completed";
    EXPECT_FLOAT_EQ(f.fill(), 0.0f) << "stays empty";
    // The walk ended on the new level's marker, back under the strip's content.
    EXPECT_EQ(f.sequence().miniPlayer->transform().parent(), &f.sequence()._content->transform());
    // The offset is measured from level 1's marker, with a tolerance of one unit because the mini
    // player arrives there by an animated walk.
    const engine::Vector2 spot = f.MiniPlayerFrom(1);
    EXPECT_NEAR(spot.x, LevelUpSequence::MINI_PLAYER_SPOT.x, 1.0f);
    EXPECT_NEAR(spot.y, LevelUpSequence::MINI_PLAYER_SPOT.y, 1.0f);
    f.Seconds(1.5f);
    // The cover opens by shrinking, so a horizontal scale near zero means that it no longer hides
    // the room.
    EXPECT_NEAR(f.hud().imageXpFade->transform().localScale.x, 0.0f, 1e-3f) << "the cover has opened";
    EXPECT_TRUE(f.panelShown()) << "the panel waits for the player";

    f.t->Find("buttonCloseCompleteXpLevel")->GetComponent<engine::Button>()->Press();
    f.t.Frames(1);
    EXPECT_FALSE(f.panelShown());
}

TEST(LevelUp, BarEndsOnTheProgressAndOnlyANewLevelStartsTheSequence) {
    struct Case {
        int points, grant;
        const char* text;
        float fill;
        bool levelUp;
    };
    // The fill is the remainder of the points within a level: 95 + 10 = 105 gives level 1 and
    // 0.05. Level 60 is the last, so 5990 + 15 = 6005 shows an empty bar instead of 0.05, and 6000
    // + 5 neither fills it nor starts a sequence.
    const Case cases[] = {
        {40, 5, "0", 0.45f, false},   {95, 10, "1", 0.05f, true},   {5990, 15, "60", 0.0f, true},
        {6000, 5, "60", 0.0f, false}, {250, 15, "2", 0.65f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " + " + std::to_string(c.grant));
        LevelUpFixture f(c.points);
        XpLevel::instance->IncreaseXpValue(c.grant);
        ASSERT_TRUE(f.RunUntil([&] { return !f.sequence().barAnimating(); }, 3));
        EXPECT_EQ(f.levelText(), c.text);
        EXPECT_NEAR(f.fill(), c.fill, 1e-5f);
        EXPECT_EQ(f.sequence().sequenceRunning(), c.levelUp);
        // For the cases without a new level this waits out the whole limit, which shows that the
        // panel stays closed and is not merely late.
        EXPECT_EQ(f.RunUntil([&] { return f.panelShown(); }, SEQUENCE_SECONDS), c.levelUp);
    }
}

TEST(LevelUp, ReachingLevelThreeOpensGrowingUpFromTheRoom) {
    for (const char* room : {Constants::LIVINGROOM, Constants::KITCHENROOM}) {
        SCOPED_TRACE(room);
        LevelUpFixture f(290, room);
        // 290 + 10 = 300 points is exactly level 3. Two rooms are tried because the scene being
        // left must be stored as the last one loaded, and a fixed room name would pass for one of
        // them alone.
        XpLevel::instance->IncreaseXpValue(10);
        ASSERT_TRUE(f.RunUntil([&] { return f.t->scenes().activeSceneName() == Constants::GROWING_UP_ROOM; },
                               SEQUENCE_SECONDS + 2));
        EXPECT_EQ(Prefs::GetString(Constants::LAST_LOAD_SCENE), room);
        EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 300);
    }
}

TEST(LevelUp, CompletePanelListsWhatTheNewLevelUnlocks) {
    struct Case {
        std::vector<game::FurnitureRewardRow> furniture;
        std::vector<game::WardrobeRewardRow> wardrobe;
        std::vector<std::string> shown;
        const char* firstPicture;  // a wardrobe category picture, or empty
    };
    auto sofa = [](const char* name, int level) {
        return game::FurnitureRewardRow{name, Constants::LIVINGROOM, "Sofa", level};
    };
    const Case cases[] = {
        // Three furniture rows of level 5 fill the slots; rows of other levels and a fourth entry stay out.
        {{sofa("SofaRed", 5), sofa("SofaOld", 4), sofa("SofaBlue", 5), sofa("SofaGreen", 5)},
         {{"CapRed", Constants::HATS, 5}},
         {"SofaRed", "SofaBlue", "SofaGreen"},
         ""},
        // Wardrobe rewards show their category's picture, furniture first.
        {{sofa("SofaRed", 5)}, {{"CapRed", Constants::HATS, 5}}, {"SofaRed", "CapRed"}, ""},
        {{}, {{"CapRed", Constants::HATS, 5}}, {"CapRed"}, "ui/wardrobe/hats"},
        {{}, {{"Cape", "Capes", 5}}, {"Cape"}, "ui/wardrobe/outfit"},
        {{}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.size());
        // Sound is on so that the rings can be counted. 499 + 1 = 500 points reaches level 5, the
        // level of the rows that should be listed, while the panel's title names level 4, the one
        // completed.
        LevelUpFixture f(499, Constants::LIVINGROOM, 1);
        f.catalogue.furniture = c.furniture;
        f.catalogue.wardrobe = c.wardrobe;
        XpLevel::instance->IncreaseXpValue(1);
        ASSERT_TRUE(f.RunUntil([&] { return f.panelShown(); }, SEQUENCE_SECONDS));
        EXPECT_EQ(f.sequence().textLevelCompletedLevel->text, "4");
        EXPECT_EQ(f.ShownRewards(), c.shown);
        EXPECT_EQ(f.sequence().textYouHaveUnlocked->gameObject().activeSelf(), !c.shown.empty());
        EXPECT_EQ(f.sequence().noRewardPicture->activeSelf(), c.shown.empty());
        if (*c.firstPicture) {
            EXPECT_EQ(f.sequence().slots.imageUnlockedItem[0]->sprite,
                      engine::AssetRegistry::Get().GetSprite(c.firstPicture));
        }
        // The open animation rings once per filled slot.
        f.Seconds(2);
        // Two seconds let the slots ring in turn, and the four-second tone keeps the first ring
        // alive until the count. With no rewards the count must be zero.
        EXPECT_EQ(f.Voices("unlockItem"), static_cast<int>(c.shown.size()));
    }
}

TEST(LevelUp, UnlockSoundPlaysWhileTheCounterLastsAndSoundIsOn) {
    struct Case {
        int sound, times, calls, voices;
    };
    // The counter drops on each call, heard or not, and may go below zero. With 2 times and 3
    // calls it runs 2, 1, 0, -1 and two voices sound; with sound off, 3 calls still take it from 3
    // to 0 in silence.
    for (const Case& c : {Case{1, 2, 3, 2}, Case{1, 0, 2, 0}, Case{0, 3, 3, 0}, Case{1, 3, 3, 3}}) {
        SCOPED_TRACE(std::to_string(c.sound) + " " + std::to_string(c.times));
        LevelUpFixture f(50, Constants::LIVINGROOM, c.sound);
        f.hud().levelCompletedPanel->SetActive(true);  // its open animation rings later
        game::LevelCompletePanel& panel = f.panel();
        panel.maxTimesSoundSouldPlay = c.times;
        for (int i = 0; i < c.calls; ++i) panel.PlaySound();
        // A single frame separates the calls from the count, so the rings of the panel's own open
        // animation do not add to it.
        f.t.Frames(1);
        EXPECT_EQ(f.Voices("unlockItem"), c.voices);
        EXPECT_EQ(panel.maxTimesSoundSouldPlay, c.times - c.calls);
    }
}

TEST(LevelUp, MiniPlayerWalkPlaysTheJingleOnlyWithSound) {
    for (int sound : {0, 1}) {
        SCOPED_TRACE(sound);
        LevelUpFixture f(99, Constants::LIVINGROOM, sound);
        XpLevel::instance->IncreaseXpValue(1);
        // With sound on, the wait ends at the first voice. With sound off, the comparison expects
        // it to run out, so four seconds must pass without the jingle.
        ASSERT_TRUE(f.RunUntil([&] { return f.Voices("levelUpTransition") > 0; }, 4) == (sound == 1));
    }
}

TEST(LevelUp, IncreasesWithoutAHudOnlyWriteThePoints) {
    LevelUpFixture f(99);
    // Loading a scene with no HUD clears the HUD's instance, while the XpLevel instance survives
    // the change and can still take points.
    f.t.LoadBuilt("MiniGame", [](engine::Scene& scene) { scene.CreateObject("Game"); });
    ASSERT_EQ(UIButtonHandler::instance, nullptr);
    XpLevel::instance->IncreaseXpValue(1);
    EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 100);
    f.LoadRoom(Constants::LIVINGROOM);
    EXPECT_FLOAT_EQ(f.fill(), 0.0f);
    EXPECT_EQ(f.levelText(), "1");
    // The reloaded HUD shows 100 points as level 1 with an empty bar, and a level gained elsewhere
    // is not replayed: the full sequence time passes with no strip or panel.
    f.Seconds(SEQUENCE_SECONDS);
    EXPECT_FALSE(f.sequence().sequenceRunning());
    EXPECT_FALSE(f.panelShown());
    EXPECT_FALSE(f.stripShown());
}

TEST(LevelUp, HudStartsWithTheStripOnTheCurrentLevelAndItsLocksOpen) {
    struct Case {
        const char* room;
        int points;
    };
    for (const Case& c : {Case{Constants::LIVINGROOM, 0}, Case{Constants::BATHROOM, 745},
                          Case{Constants::KITCHENROOM, 3050}, Case{Constants::BEDROOM, 6000}}) {
        SCOPED_TRACE(c.room);
        LevelUpFixture f(c.points, c.room);
        LevelUpSequence& s = f.sequence();
        // Levels are whole hundreds, so 745 points is level 7 and 3050 is level 30. The level also
        // serves as the index into the markers, which start at level 0.
        const int level = XpLevel::LevelOf(c.points);
        // The characters read these two to ignore touches; both start hidden.
        ASSERT_NE(f.hud().xpLevelPanel, nullptr);
        ASSERT_NE(f.hud().levelCompletedPanel, nullptr);
        EXPECT_FALSE(f.stripShown());
        EXPECT_FALSE(f.panelShown());
        ASSERT_EQ(s.levels.size(), static_cast<size_t>(LevelUpSequence::LEVEL_COUNT));
        // The lock is the second child of each marker. The current level's own lock must be open
        // too, hence the strict comparison.
        for (int i = 0; i < LevelUpSequence::LEVEL_COUNT; ++i)
            EXPECT_EQ(s.levels[static_cast<size_t>(i)]->transform().GetChild(1)->gameObject().activeSelf(),
                      i > level)
                << "lock of level " << i;
        const engine::Vector2 spot = f.MiniPlayerFrom(level);
        EXPECT_NEAR(spot.x, 0.0f, 0.01f);
        EXPECT_NEAR(spot.y, 60.0f, 0.01f);
        // The picture changes at 300 points, the same level 3 that opens growing up.
        EXPECT_EQ(s.miniPlayer->sprite, c.points < 300 ? s.spriteMiniPlayerBaby : s.spriteMiniPlayerAdult);
        // The strip shows the current level's marker inside its window.
        f.Seconds(0.5f);
        auto* marker = s.levels[static_cast<size_t>(level)]->GetComponent<engine::RectTransform>();
        const engine::Rect window = s.MaskTransform->ScreenRect(), shown = marker->ScreenRect();
        EXPECT_GE(shown.x, window.x);
        EXPECT_LE(shown.x + shown.width, window.x + window.width);
    }
}

TEST(LevelUp, CentredPositionFollowsTheMarkerAlongTheStrip) {
    // The window can travel 14700 - 900 = 13800. Centring on 185 would need 185 - 450 = -265,
    // which clamps to 0; 14585 would need 14135, which clamps to 1; 7385 needs 6935, about 0.50 of
    // the travel.
    const engine::Vector2 mask{900, 440}, content{14700, 440};
    const float y = 35;
    EXPECT_FLOAT_EQ(LevelUpSequence::CenteredPosition(mask, content, {185, y}).x, 0.0f);
    EXPECT_FLOAT_EQ(LevelUpSequence::CenteredPosition(mask, content, {14585, y}).x, 1.0f);
    const float middle = LevelUpSequence::CenteredPosition(mask, content, {7385, y}).x;
    EXPECT_GT(middle, 0.45f);
    EXPECT_LT(middle, 0.55f);
    // Zero-sized rectangles give a position, not a division by zero.
    const engine::Vector2 none = LevelUpSequence::CenteredPosition({0, 0}, {0, 0}, {10, 10});
    EXPECT_TRUE(std::isfinite(none.x) && std::isfinite(none.y));
}

TEST(LevelUp, TheRoomCannotBeLeftWhileTheLevelUpPlays) {
    LevelUpFixture f(99);
    f.t->scenes().Register(Constants::KITCHENROOM,
                           [](engine::Scene& scene) { scene.CreateObject("Kitchen"); });
    engine::GameObject& kitchen = *f.hud().kitchenRoomButton;
    // Taps with a queued touch at the button's place on screen instead of calling its handler, so
    // that whatever blocks touches takes part. Press and release each get a frame of their own. A
    // failed assertion in here leaves the lambda, not the test.
    auto TapKitchen = [&] {
        const auto at = kitchen.GetComponent<engine::RectTransform>()->ScreenPoint();
        ASSERT_TRUE(at.has_value());
        f.t->input().QueueTouch(0, engine::TouchPhase::Began, *at);
        f.t.Frames(1);
        f.t->input().QueueTouch(0, engine::TouchPhase::Ended, *at);
        f.t.Frames(1);
    };
    XpLevel::instance->IncreaseXpValue(1);
    ASSERT_TRUE(f.RunUntil([&] { return f.sequence().sequenceRunning(); }, 1));
    // The waits add up: the taps fall about 0.2, 1.7 and 4.7 seconds after the sequence was seen
    // running.
    for (float seconds : {0.2f, 1.5f, 3.0f}) {  // under the closing cover, on the strip, during the walk
        SCOPED_TRACE(seconds);
        f.Seconds(seconds);
        TapKitchen();
        EXPECT_FALSE(f.hud().LoadingRaycaster->loading());
    }
    ASSERT_TRUE(f.RunUntil([&] { return !f.sequence().sequenceRunning(); }, SEQUENCE_SECONDS));
    // The panel stays open after the sequence until it is dismissed, so it is closed before the
    // last tap. That tap must then lead to the kitchen, which shows that the earlier ones failed
    // because of the level-up and not because they missed the button.
    f.hud().OnButton_CloseCompleteXpLevel();
    f.Seconds(0.5f);
    TapKitchen();
    f.Seconds(2.0f);
    EXPECT_EQ(f.t->scenes().activeSceneName(), Constants::KITCHENROOM) << "the strip works again";
}
