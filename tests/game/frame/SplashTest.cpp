// The splash's start-up decision, its hint draw and the double press of "next".
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"
#include "game/scenes/Hide_Splash.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using game::Constants;
using game::Hide_Splash;

namespace {

// Checks the splash in two ways: its scene choice and hint draw as plain static calls, and its
// start-up and buttons inside a running game. Both read their preferences from a store that
// belongs to the test. SetUp installs that store before anything is written, and TearDown takes it
// out again before it is destroyed. Tests that run the game keep the engine as a local, so it is
// gone by then.
struct SplashFixture : ::testing::Test {
    MemoryPreferenceStore store;
    void SetUp() override { Prefs::SetStore(&store); }
    void TearDown() override { Prefs::SetStore(nullptr); }
};

TEST_F(SplashFixture, NextLeadsToFirstStartBedroomOrTheFirstRoom) {
    // The expected first room is the entry after the splash. The bedroom and the first-start scene
    // are not in this list, so those names cannot come from it.
    const std::vector<std::string> build = {"Splash", "LivingRoom", "KitchenRoom"};
    struct Case {
        bool firstStartDone;
        // Without a value the key stays unset. Only 1 counts as asleep; 0, 2 and no value all lead
        // to the living room.
        std::optional<int> sleeping;
        const char* scene;
    };
    const Case cases[] = {
        {false, std::nullopt, "FirstStartScene"},
        {false, 1, "FirstStartScene"},  // the first start comes before everything
        {true, std::nullopt, "LivingRoom"},
        {true, 0, "LivingRoom"},
        {true, 1, "BedRoom"},
        {true, 2, "LivingRoom"},
    };
    for (const Case& c : cases) {
        // Clears what the previous case stored, since a case writes only the keys it sets.
        store.DeleteAll();
        if (c.firstStartDone) Prefs::SetInt(Constants::FIRST_START, 1);
        if (c.sleeping) Prefs::SetInt(Constants::IS_SLEEPING, *c.sleeping);
        EXPECT_EQ(Hide_Splash::NextSceneName(build), c.scene)
            << "first start done " << c.firstStartDone << ", sleeping " << c.sleeping.value_or(-1);
    }
}

TEST_F(SplashFixture, HintDrawNeverRepeatsAndTheFirstPressNeverShowsTheFirstHint) {
    // Fifty seeds with forty presses each make 2000 draws, and every failure names its seed and
    // press so that it can be repeated.
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        Random random(seed);
        // This start value is what keeps the first hint from the first press, because a draw never
        // returns the last index.
        int last = 0;  // the splash starts at the first hint
        for (int press = 0; press < 40; ++press) {
            const int next = Hide_Splash::DrawHint(random, 7, last);
            ASSERT_NE(next, last) << "seed " << seed << " press " << press;
            ASSERT_GE(next, 0);
            ASSERT_LT(next, 7);
            last = next;
        }
    }
    Random random(3);
    // With one hint there is no other index to draw, so the rule against repeats has to give way
    // and 0 comes back.
    EXPECT_EQ(Hide_Splash::DrawHint(random, 1, 0), 0) << "a single hint cannot loop forever";
}

TEST_F(SplashFixture, SplashSwitchesSoundOnAndADoublePressLoadsOneScene) {
    // Both switches are stored as off, so finding 1 later shows that the splash itself turned them
    // on.
    Prefs::SetInt(Constants::SOUND, 0);
    Prefs::SetInt(Constants::MUSIC, 0);
    Prefs::SetInt(Constants::FIRST_START, 1);
    test::TestEngine t;
    int loads = 0;
    game::RegisterGame(*t.engine);
    // Added before the first load, so every arrival in the living room is counted.
    t->scenes().AddSceneLoadedListener([&](Scene& s) {
        if (s.name() == Constants::LIVINGROOM) ++loads;
    });
    t->scenes().LoadScene(Constants::SPLASH);
    t.Frames(2);
    EXPECT_EQ(Prefs::GetInt(Constants::SOUND), 1);
    EXPECT_EQ(Prefs::GetInt(Constants::MUSIC), 1);
    auto* splash = t->Find("Splash")->GetComponent<Hide_Splash>();
    ASSERT_NE(splash, nullptr);
    splash->OnButton_Next();
    t.Frames(3);
    // The second press comes three frames after the first, while the splash must still be loaded,
    // and it must not start another load.
    splash->OnButton_Next();
    // Long enough for the change of scene to finish and for a second load to show in the count.
    t.Frames(30);
    EXPECT_EQ(t->scenes().activeSceneName(), Constants::LIVINGROOM);
    EXPECT_EQ(loads, 1);
}

TEST_F(SplashFixture, LumiStandsOnTheSplash) {
    test::TestEngine t;
    game::RegisterGame(*t.engine);
    t->scenes().LoadScene(Constants::SPLASH);
    t.Frames(2);
    GameObject* lumi = t->Find("Lumi");
    ASSERT_NE(lumi, nullptr) << "the pet greets the child on the title screen";
    const auto* image = lumi->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(AssetRegistry::Get().HasSprite("ui/splash/lumi"));
    EXPECT_EQ(image->sprite, AssetRegistry::Get().GetSprite("ui/splash/lumi"));
    EXPECT_GE(lumi->GetComponent<RectTransform>()->size().y, 400.0f) << "big enough to read on a phone";
}

}  // namespace
