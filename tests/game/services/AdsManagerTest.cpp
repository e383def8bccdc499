// Which network shows an interstitial at each moment, the replay counters, the hub-only banner, and the
// free coins of a rewarded video paid once in the next frame.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/services/fake/FakeServices.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/services/AdsManager.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AdCallKind;
using engine::AdEvent;
using engine::AdEventType;
using engine::Prefs;
using game::AdsManager;

// What one ShowWith call put on screen. Sequences of these values spell out how the manager shares
// its interstitial slots between the two networks.
enum class Shown { Nothing, Primary, Secondary };

// Prefs and the engine hold plain pointers to the store, the settings and the fakes, so those
// members are declared before the engine and outlive it. Each test gets a new fixture, so the
// replay counters and recorded ad calls start from nothing.
struct AdsManagerTest : ::testing::Test {
    engine::MemoryPreferenceStore store;
    engine::Settings settings;
    engine::FakeServices fakes = engine::MakeFakeServices();
    std::unique_ptr<test::TestEngine> t;

    void SetUp() override {
        Prefs::SetStore(&store);
        settings.primaryAds.interstitialUnitId = "interstitial-unit";
        settings.primaryAds.rewardedVideoUnitId = "rewarded-unit";
        settings.primaryAds.bannerUnitId = "banner-unit";
        // The services, the settings and the two empty scenes go in before the start scene is
        // built, because that build creates the AdsManager. MINIGAMES and Room have no content;
        // they exist so the banner test can switch between them.
        t = std::make_unique<test::TestEngine>();
        (*t)->Provide<engine::Services>(&fakes.services);
        (*t)->Provide<engine::Settings>(&settings);
        (*t)->scenes().Register(game::Constants::MINIGAMES, [](engine::Scene&) {});
        (*t)->scenes().Register("Room", [](engine::Scene&) {});
        t->LoadBuilt("Start",
                     [](engine::Scene& s) { s.CreateObject("AdsManager").AddComponent<AdsManager>(); });
        // One frame passes before a test body runs. The tests count from here: by now the
        // secondary network has its first load request and the banner exists but is hidden.
        Frames(1);
    }
    // The engine goes first, while Prefs still has its store, so anything it does on the way down
    // can still read and write. The global pointer is cleared afterwards, before the store member
    // is destroyed.
    void TearDown() override {
        t.reset();
        Prefs::SetStore(nullptr);
    }
    // The services are pumped before the engine's frame, so an event posted by a test is delivered
    // first and the components can react to it in the same step. The tests count 60 frames to the
    // second.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            fakes.services.Pump(test::TestEngine::FRAME);
            t->Frames(1);
        }
    }
    // Dereferences the static instance without a check, so it may be used only after SetUp has
    // built the start scene.
    AdsManager& Ads() { return *AdsManager::instance; }
    // Both networks have an interstitial; the call under test shows one of them or none.
    Shown ShowWith(void (AdsManager::*call)(), bool primaryReady = true) {
        // Readiness is set again on each call, since a shown interstitial is used up. With
        // primaryReady false the primary has nothing to offer and the fallback can be tested.
        fakes.primaryAds->SetInterstitialReady(primaryReady);
        fakes.secondaryAds->SetInterstitialReady(true);
        // The fakes' counters run on through the whole test, so a show is recognised by a rise
        // above the value taken just before the call.
        const size_t primary = fakes.primaryAds->Count(AdCallKind::ShowInterstitial);
        const size_t secondary = fakes.secondaryAds->Count(AdCallKind::ShowInterstitial);
        (Ads().*call)();
        // The primary counts as shown when its call was recorded and its ad is no longer ready.
        // Failing that, a rise in the secondary's counter decides, and with neither the answer is
        // Nothing.
        if (fakes.primaryAds->Count(AdCallKind::ShowInterstitial) > primary &&
            !fakes.primaryAds->IsInterstitialReady())
            return Shown::Primary;
        if (fakes.secondaryAds->Count(AdCallKind::ShowInterstitial) > secondary) return Shown::Secondary;
        return Shown::Nothing;
    }
};

TEST_F(AdsManagerTest, RunnerRetriesShowNothingSecondaryNothingThenPrimary) {
    // One cycle takes four retries: nothing, secondary, nothing, primary. The fifth entry repeats
    // the first and shows that the cycle begins again.
    const std::vector<Shown> expected = {Shown::Nothing, Shown::Secondary, Shown::Nothing, Shown::Primary,
                                         Shown::Nothing};
    std::vector<Shown> seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        seen.push_back(ShowWith(&AdsManager::ShowMiniGame1Interstitial));
        // Index 3 is the fourth retry, the one that shows the primary. The stored counter must
        // then be 0; the default of -1 keeps a missing key from passing as a reset one.
        if (i == 3) {
            EXPECT_EQ(Prefs::GetInt("prefsadcounter1minigame", -1), 0) << "the fourth retry starts over";
        }
    }
    EXPECT_EQ(seen, expected);
}

// Each game's counter rises by one a replay. Replays 1 and 2 go to the secondary and 3 to the
// primary; 4 and 5 are the secondary's again. Replay 6 is the primary's turn, but it has no ad
// ready, so the secondary steps in.
TEST_F(AdsManagerTest, EveryThirdReplayTriesThePrimaryNetworkFirst) {
    // Pairs a show method with the preference key it counts under, so the same six replays can run
    // for four games.
    struct Game {
        void (AdsManager::*show)();
        const char* counter;
    };
    const Game games[] = {{&AdsManager::ShowMiniGame2Interstitial, "prefsadcounter2minigame"},
                          {&AdsManager::ShowMiniGame3Interstitial, "prefsadcounter3minigame"},
                          {&AdsManager::ShowMiniGame4Interstitial, "prefsadcounter4minigame"},
                          {&AdsManager::ShowMiniGame5Interstitial, "prefsadcounter5minigame"}};
    for (const Game& game : games) {
        SCOPED_TRACE(game.counter);
        EXPECT_EQ(ShowWith(game.show), Shown::Secondary);
        EXPECT_EQ(ShowWith(game.show), Shown::Secondary);
        EXPECT_EQ(ShowWith(game.show), Shown::Primary);
        // The primary is empty here, but the fourth replay is not its turn anyway. The counter
        // then reads 4, so unlike the runner's it keeps growing and the turn comes at multiples of
        // three.
        EXPECT_EQ(ShowWith(game.show, false), Shown::Secondary);
        EXPECT_EQ(Prefs::GetInt(game.counter), 4) << "never reset";
        EXPECT_EQ(ShowWith(game.show), Shown::Secondary);
        EXPECT_EQ(ShowWith(game.show, false), Shown::Secondary) << "the primary has nothing: the secondary";
    }
    // The default of -1 comes back because the key was never written: 24 replays of the other
    // games left it alone.
    EXPECT_EQ(Prefs::GetInt("prefsadcounter1minigame", -1), -1) << "the runner's counter is its own";
}

TEST_F(AdsManagerTest, ExitAndEntrancePreferThePrimaryNetworkAndFadeWhileShowing) {
    EXPECT_EQ(ShowWith(&AdsManager::ShowMiniGamesExitInterstitial), Shown::Primary);
    // The fade is already at its full alpha right after the call, with no frame run in between.
    EXPECT_FLOAT_EQ(Ads().imageFade->color.a, AdsManager::FADE_ALPHA);
    EXPECT_EQ(ShowWith(&AdsManager::ShowEntranceInterstitial, false), Shown::Secondary);
    // With both networks empty the call must not reach either one. The total stays at 2: one
    // primary show from the exit and one secondary show from the entrance.
    fakes.primaryAds->SetInterstitialReady(false);
    fakes.secondaryAds->SetInterstitialReady(false);
    Ads().ShowMiniGamesExitInterstitial();
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::ShowInterstitial) +
                  fakes.secondaryAds->Count(AdCallKind::ShowInterstitial),
              2u)
        << "nothing loaded: nothing shown";
    // The ad on screen came from the secondary, so its close event is the one posted. Three
    // seconds of frames leave time for the fade to clear.
    fakes.secondaryAds->Post({AdEventType::InterstitialClosed});
    Frames(60 * 3);
    EXPECT_FLOAT_EQ(Ads().imageFade->color.a, 0.0f) << "the fade goes once the ad has closed";
}

TEST_F(AdsManagerTest, EveryCloseLoadsExactlyOneNewInterstitial) {
    const size_t secondaryLoads = fakes.secondaryAds->Count(AdCallKind::LoadInterstitial);
    const size_t primaryLoads = fakes.primaryAds->Count(AdCallKind::LoadInterstitial);
    EXPECT_EQ(secondaryLoads, 1u) << "one at start";
    // The closes are posted without a show before them, so the event alone must trigger the
    // reload. Each round delivers one close per network; a handler registered twice would show up
    // as 20 extra loads instead of 10.
    for (int i = 0; i < 10; ++i) {
        fakes.secondaryAds->Post({AdEventType::InterstitialClosed});
        fakes.primaryAds->Post({AdEventType::InterstitialClosed});
        Frames(1);
    }
    EXPECT_EQ(fakes.secondaryAds->Count(AdCallKind::LoadInterstitial), secondaryLoads + 10);
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::LoadInterstitial), primaryLoads + 10);
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::DestroyInterstitial), 10u) << "a new ad object each time";
}

TEST_F(AdsManagerTest, TheBannerShowsInTheHubOnly) {
    ASSERT_TRUE(fakes.primaryBanner->Exists());
    EXPECT_FALSE(fakes.primaryBanner->IsVisible()) << "created hidden";
    (*t)->scenes().LoadScene(game::Constants::MINIGAMES);
    // Two frames let the scene change take effect and the manager react to it. No other scene
    // creates an AdsManager, so the one from the start scene still steers the banner.
    Frames(2);
    EXPECT_TRUE(fakes.primaryBanner->IsVisible());
    (*t)->scenes().LoadScene("Room");
    Frames(2);
    EXPECT_FALSE(fakes.primaryBanner->IsVisible());
}

TEST_F(AdsManagerTest, AWatchedVideoPaysAHundredCoinsOnceInTheNextFrame) {
    Prefs::SetInt(game::Constants::COINS, 5);
    // Both networks have a video, so the choice between them depends on the manager's order alone.
    fakes.secondaryAds->SetRewardedVideoReady(true);
    fakes.primaryAds->SetRewardedVideoReady(true);
    Ads().ShowFreeCoinsRewardVideo();
    EXPECT_EQ(fakes.secondaryAds->Count(AdCallKind::ShowRewardedVideo), 1u) << "the secondary network first";
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::ShowRewardedVideo), 0u);
    // Two rewards arrive before a single engine frame. As they set the same flag, the frame pays
    // once: 5 + 100 = 105, not 205.
    fakes.secondaryAds->Post({AdEventType::RewardedVideoRewarded});
    fakes.secondaryAds->Post({AdEventType::RewardedVideoRewarded});
    // The services are pumped without an engine frame here, which Frames cannot do. That separates
    // the event's arrival from the payment.
    fakes.services.Pump(test::TestEngine::FRAME);
    EXPECT_EQ(Prefs::GetInt(game::Constants::COINS), 5) << "events only set a flag";
    t->Frames(1);
    EXPECT_EQ(Prefs::GetInt(game::Constants::COINS), 105);
    fakes.secondaryAds->Post({AdEventType::RewardedVideoClosed});
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(game::Constants::COINS), 105);

    // A video closed before its end pays nothing; the primary's close asks for the next one.
    Ads().ShowFreeCoinsRewardVideo();
    // The second request reaches the primary, because the secondary's one video went with the
    // first show and was not made ready again.
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::ShowRewardedVideo), 1u);
    // Taken after the show and before the close, so the extra load counted below can come only
    // from the close event.
    const size_t loads = fakes.primaryAds->Count(AdCallKind::LoadRewardedVideo);
    fakes.primaryAds->Post({AdEventType::RewardedVideoClosed});
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(game::Constants::COINS), 105);
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::LoadRewardedVideo), loads + 1);
}

TEST_F(AdsManagerTest, CrossPromotionRetriesUntilAdsArriveThenRotatesTheButton) {
    // The first two questions about the number of ads are answered with 0 and the third with 2,
    // which forces two retries before any ad can be listed.
    fakes.crossPromotion->ScriptSizes({0, 0, 2});
    fakes.crossPromotion->SetAds({{11, {}}, {22, {}}});
    auto& button =
        engine::ui::CreateButton((*t)->scenes().activeScene()->CreateObject("Canvas"), "buttonCrossPromotion",
                                 nullptr, engine::ui::Anchors::Center(), {150, 150});
    Ads().SetCrossPromoButton(&button);
    EXPECT_FALSE(button.gameObject().activeSelf());
    Ads().InitializeCrossPromotion();
    // 5 + 1 + 1 seconds bring the third answer. The 30 frames on top are a margin of half a
    // second, short enough that the first ad is still the current one.
    Frames(60 * 7 + 30);  // five seconds' wait, two empty answers a second apart
    EXPECT_EQ(Ads().numberOfAds, 2);
    ASSERT_EQ(Ads().adList.size(), 2u);
    EXPECT_TRUE(button.gameObject().activeSelf());
    std::vector<std::int64_t> shown = {Ads().currentAd.adID};
    // Three seconds move the button on by one ad. From 11 it goes to 22, and after the last ad it
    // wraps round to 11.
    for (int i = 0; i < 2; ++i) {
        Frames(60 * 3);
        shown.push_back(Ads().currentAd.adID);
    }
    EXPECT_EQ(shown, (std::vector<std::int64_t>{11, 22, 11}));
    button.onClick.Invoke();  // its only listener now opens the ad it shows
    EXPECT_EQ(fakes.crossPromotion->Calls().back().kind, engine::CrossPromotionCallKind::ShowCrossAd);
    // The press must open the ad shown at that moment. The rotation has ended on 11 again, so a
    // listener left over from ad 22 would be caught here.
    EXPECT_EQ(fakes.crossPromotion->Calls().back().argument, 11);
}

}  // namespace
