// The mini-game menu: background loads with their progress, the way back with its interstitial, other
// apps' store pages for the build's store, and the payout every mini-game makes.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/Constants.h"
#include "game/minigames/hub/MiniGamePayout.h"
#include "game/minigames/hub/MiniGames.h"
#include "game/ui/ParentalGate.h"
#include "tests/game/minigames/MiniGameFixture.h"

namespace {

using engine::Prefs;
using game::Constants;
using game::MiniGames;

struct MiniGamesHubTest : test::MiniGameFixture {
    MiniGames& Hub() { return *MiniGames::instance; }
    // A finger on the parental gate's lock for that long, then lifted.
    void HoldLock(float seconds) {
        const auto at = Object("holdLock").GetComponent<engine::RectTransform>()->ScreenPoint();
        ASSERT_TRUE(at.has_value());
        (*t)->input().QueueTouch(0, engine::TouchPhase::Began, *at);
        Frames(static_cast<int>(seconds / test::TestEngine::FRAME) + 1);
        (*t)->input().QueueTouch(0, engine::TouchPhase::Ended, *at);
        Frames(1);
    }
};

TEST_F(MiniGamesHubTest, OtherAppsWaitForAGrownUpsHoldOnTheLock) {
    StartGame();
    Load(Constants::MINIGAMES);
    auto* gate = (*t)->FindObjectOfType<game::ParentalGate>(true);
    ASSERT_NE(gate, nullptr);
    auto opened = [&] { return fakes.links->OpenedAddresses().size(); };
    const size_t before = opened();
    EXPECT_FALSE(gate->isOpen());
    Press("buttonOpenApp1");
    EXPECT_TRUE(gate->isOpen());
    HoldLock(1.0f);  // a child's short press
    EXPECT_EQ(opened(), before);
    EXPECT_TRUE(gate->isOpen());
    Press("buttonCloseGate");
    EXPECT_FALSE(gate->isOpen());
    Frames(240);  // a closed check never opens the app later
    EXPECT_EQ(opened(), before);
    Press("buttonOpenApp1");
    HoldLock(game::ParentalGate::HOLD_SECONDS + 0.1f);
    EXPECT_EQ(opened(), before + 1);
    EXPECT_FALSE(gate->isOpen());
}

TEST_F(MiniGamesHubTest, ALoadHeldAtNinetyPercentShowsNinetyPercentAndANinetyPercentBar) {
    StartGame();
    (*t)->time().timeScale = 0;  // a mini-game left while paused
    Load(Constants::MINIGAMES);
    EXPECT_EQ((*t)->time().timeScale, 1.0f);
    EXPECT_FALSE(Hub().LoadingRaycaster->canvas->activeSelf()) << "idle: no overlay";
    Hub().OnButton_MiniGame2();  // as the button does, holding the new scene back before the next frame
    ASSERT_NE(Hub().async, nullptr);
    Hub().async->allowSceneActivation = false;
    for (int i = 0; i < 120 && Hub().async->progress() < 0.9f; ++i) Frames(1);
    Frames(1);
    EXPECT_TRUE(Hub().LoadingRaycaster->canvas->activeSelf());
    EXPECT_EQ(Hub().LoadingRaycaster->text->text, "90%");
    EXPECT_FLOAT_EQ(Hub().LoadingRaycaster->fillImage->fillAmount, 0.9f);
    Hub().async->allowSceneActivation = true;
    Frames(3);
    EXPECT_EQ((*t)->scenes().activeSceneName(), Constants::MINI_GAME_2);
}

TEST_F(MiniGamesHubTest, CloseGoesBackToTheLivingRoomWithTheExitInterstitial) {
    StartGame();
    Load(Constants::MINIGAMES);
    fakes.primaryAds->SetInterstitialReady(true);
    Press("buttonClose");
    EXPECT_EQ(fakes.primaryAds->Count(engine::AdCallKind::ShowInterstitial), 1u);
    Frames(5);
    EXPECT_EQ((*t)->scenes().activeSceneName(), Constants::LIVINGROOM);
}

struct StoreCase {
    const char* store;
    const char* expected;  // null: nothing is opened
};

TEST_F(MiniGamesHubTest, OtherAppsOpenTheirPageInTheBuildsStore) {
    const StoreCase cases[] = {
        {"Google_Play", "https://play.google.com/store/apps/details?id=studio.lumi.puzzle"},
        {"Amazon_Store", "https://www.amazon.com/gp/mas/dl/android?p=studio.lumi.puzzle"},
        {"App_Store", nullptr},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.store);
        settings.store.selected = c.store;
        StartGame();
        Load(Constants::MINIGAMES);
        const size_t before = fakes.links->OpenedAddresses().size();
        Press("buttonOpenApp2");
        EXPECT_EQ(fakes.links->OpenedAddresses().size(), before) << "a grown-up opens other apps";
        HoldLock(game::ParentalGate::HOLD_SECONDS + 0.1f);
        ASSERT_NE(MiniGames::instance, nullptr);
        const auto& opened = fakes.links->OpenedAddresses();
        if (c.expected) {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), c.expected);
            EXPECT_EQ(Hub().generatedURL, c.expected);
        } else {
            EXPECT_EQ(opened.size(), before);
            EXPECT_EQ(Hub().generatedURL, "");
        }
        t.reset();
    }
}

struct PayoutCase {
    int score;  // a snake score: a hundred points make a coin
    float energyBefore;
    int xpBefore;
    int coinsAfter;  // from 10
    float energyAfter;
    int xpAfter;
};

TEST_F(MiniGamesHubTest, APayoutIsCoinsThirtyLivingRoomEnergyAndFiveExperience) {
    const PayoutCase cases[] = {
        {99, 50, 10, 10, 80, 15},    // no coin, still energy and experience
        {100, 50, 10, 11, 80, 15},   // the first coin
        {250, 95, 10, 12, 100, 15},  // energy stops at 100
        {0, 20, Constants::MAX_XP_LEVEL - 2, 10, 50, Constants::MAX_XP_LEVEL},  // experience stops at the cap
    };
    for (const PayoutCase& c : cases) {
        SCOPED_TRACE(c.score);
        Prefs::SetInt(Constants::COINS, 10);
        Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, c.energyBefore);
        Prefs::SetInt(Constants::XP_LEVEL, c.xpBefore);
        StartGame();
        Load(Constants::MINI_GAME_2);  // a mini-game scene: its own bare wallet
        game::PayMiniGameReward(c.score / 100);
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), c.coinsAfter);
        EXPECT_FLOAT_EQ(Prefs::GetFloat(Constants::LIVINGROOM_ENERGY), c.energyAfter);
        EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), c.xpAfter);
        t.reset();
    }
}

}  // namespace
