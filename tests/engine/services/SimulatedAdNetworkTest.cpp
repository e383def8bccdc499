/*
 * Drives the simulated ad network through loading, showing, counting down and closing, using fake
 * time and a fixed random draw. Make builds the network and collects its event types, and Run
 * advances it in frames. Loads finish and countdowns move inside Pump, while a close takes effect
 * at once but is reported by the next Pump. The tests therefore check state and events separately.
 */
#include "engine/platform/services/desktop/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

constexpr double FRAME = 0.125;  // exact in binary, so sums of frames hit the delays exactly
// Simulation on, fill rate 1.0, two seconds to load and a countdown of five seconds. The fixture's
// usual draw of 0.5 lies below that rate, so loads succeed.
constexpr Settings::AdSimulation ALWAYS_FILLS{true, 1.0, 2.0, 5.0};

// A simulated network whose events are collected, driven by frames of fake time.
class SimulatedAds : public ::testing::Test {
  protected:
    // Replaces any earlier network but leaves the collected events, so a test that calls it
    // repeatedly must clear them itself.
    void Make(Settings::AdSimulation simulation, bool autoLoadRewardedVideo = false, double drawn = 0.5) {
        network = std::make_unique<SimulatedAdNetwork>(SimulatedAdNetwork::Options{
            "primary", simulation, autoLoadRewardedVideo, [drawn] { return drawn; }});
        network->SetEventHandler([this](const AdEvent& event) { events.push_back(event.type); });
    }

    void Run(double seconds) {
        // Runs whole frames only: 1.875 seconds gives 15 frames, while a length between multiples
        // is rounded up, so 0.2 would run 0.25. The small tolerance prevents an extra frame from a
        // rounding remainder.
        for (double left = seconds; left > 1e-9; left -= FRAME) network->Pump(FRAME);
    }

    std::unique_ptr<SimulatedAdNetwork> network;
    std::vector<AdEventType> events;
};

TEST_F(SimulatedAds, InterstitialLoadsShowsCountsDownAndCloses) {
    Make(ALWAYS_FILLS);
    network->Initialize("placeholder-key");
    network->LoadInterstitial("placeholder-unit");
    // Fifteen frames stop one short of the two second delay; the single frame run below completes
    // it.
    Run(1.875);
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_FALSE(network->ShowInterstitial());
    Run(0.125);
    EXPECT_TRUE(network->IsInterstitialReady());
    EXPECT_EQ(events, std::vector{AdEventType::InterstitialLoaded});

    ASSERT_TRUE(network->ShowInterstitial());
    EXPECT_FALSE(network->IsInterstitialReady()) << "a shown interstitial is used up";
    const HouseAdState* ad = network->HouseAd();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->format, AdFormat::Interstitial);
    EXPECT_DOUBLE_EQ(ad->secondsLeft, 5.0);
    EXPECT_FALSE(ad->canClose);
    EXPECT_FALSE(network->ShowInterstitial()) << "one house ad at a time";

    Run(4.0);
    EXPECT_NEAR(network->HouseAd()->secondsLeft, 1.0, 1e-9);
    // An interstitial refuses to close while its countdown runs, and the refused call leaves the
    // ad open.
    EXPECT_FALSE(network->CloseHouseAd());
    Run(1.0);
    EXPECT_TRUE(network->HouseAd()->canClose);
    EXPECT_TRUE(network->CloseHouseAd());
    EXPECT_EQ(network->HouseAd(), nullptr);
    EXPECT_EQ(events.size(), 1u) << "events wait for the frame loop";
    network->Pump(FRAME);
    EXPECT_EQ(events, (std::vector{AdEventType::InterstitialLoaded, AdEventType::InterstitialClosed}));
}

TEST_F(SimulatedAds, RewardedVideoPaysWhenWatchedToTheEnd) {
    Make(ALWAYS_FILLS);
    network->Initialize("placeholder-key");
    std::vector<AdEvent> received;
    // This handler takes the place of the fixture's, so events stays empty here. The whole event
    // is kept because the placement is checked as well as the type.
    network->SetEventHandler([&](const AdEvent& event) { received.push_back(event); });
    network->LoadRewardedVideo("placeholder-unit");
    Run(2.0);
    ASSERT_TRUE(network->ShowRewardedVideo());
    EXPECT_EQ(network->HouseAd()->format, AdFormat::RewardedVideo);
    Run(5.0);
    // The reward is earned when the countdown ends, while the ad is still open, and so comes
    // before the close.
    EXPECT_TRUE(network->HouseAd()->rewardEarned);
    ASSERT_TRUE(network->CloseHouseAd());
    network->Pump(FRAME);

    std::vector<AdEventType> types;
    for (const auto& event : received) types.push_back(event.type);
    EXPECT_EQ(types, (std::vector{AdEventType::RewardedVideoLoaded, AdEventType::RewardedVideoRewarded,
                                  AdEventType::RewardedVideoClosed}));
    EXPECT_EQ(received[1].placement, SimulatedAdNetwork::REWARDED_PLACEMENT);
    EXPECT_FALSE(network->IsRewardedVideoReady()) << "this network loads its next video only when asked";
}

TEST_F(SimulatedAds, RewardedVideoClosedEarlyPaysNothing) {
    Make(ALWAYS_FILLS);
    network->Initialize("placeholder-key");
    network->LoadRewardedVideo("placeholder-unit");
    Run(2.0);
    ASSERT_TRUE(network->ShowRewardedVideo());
    // Three of five seconds have passed. Unlike an interstitial, a rewarded video can be closed by
    // now, at the price of the reward.
    Run(3.0);
    EXPECT_TRUE(network->HouseAd()->canClose);
    ASSERT_TRUE(network->CloseHouseAd());
    // Runs well beyond the two seconds that were left, to show that the abandoned countdown does
    // not pay later.
    Run(10.0);
    EXPECT_EQ(events, (std::vector{AdEventType::RewardedVideoLoaded, AdEventType::RewardedVideoClosed}));
}

TEST_F(SimulatedAds, RewardDueSinceTheLastFrameIsPaidBeforeTheClose) {
    // With no load delay and no countdown, the reward is due as soon as the video is shown. No
    // frame runs between show and close, so closing must not lose the reward or report it after
    // the close.
    Make({true, 1.0, 0.0, 0.0});
    network->Initialize("placeholder-key");
    network->LoadRewardedVideo("placeholder-unit");
    network->Pump(FRAME);
    ASSERT_TRUE(network->ShowRewardedVideo());
    ASSERT_TRUE(network->CloseHouseAd());
    network->Pump(FRAME);
    EXPECT_EQ(events, (std::vector{AdEventType::RewardedVideoLoaded, AdEventType::RewardedVideoRewarded,
                                   AdEventType::RewardedVideoClosed}));
}

// One reason for a network to have no ads, with the fixed draw and whether Initialize is called.
struct NoAdCase {
    const char* name;
    Settings::AdSimulation simulation;
    double drawn;
    bool initialize;
};

// The draw must be strictly below the fill rate, so 0.5 against 0.5 fails. The switched off and
// uninitialised cases use a rate of 1.0 and a draw of 0.0, which would otherwise fill, so only the
// named reason can make them fail.
TEST_F(SimulatedAds, NetworksThatCannotFillNeverBecomeReady) {
    const NoAdCase cases[] = {
        {"fill rate 0", {true, 0.0, 2.0, 5.0}, 0.0, true},
        {"draw above fill rate", {true, 0.5, 2.0, 5.0}, 0.5, true},
        {"simulation switched off", {false, 1.0, 2.0, 5.0}, 0.0, true},
        {"not initialised", ALWAYS_FILLS, 0.0, false},
    };
    for (const auto& item : cases) {
        events.clear();
        Make(item.simulation, false, item.drawn);
        if (item.initialize) network->Initialize("placeholder-key");
        network->LoadInterstitial("placeholder-unit");
        network->LoadRewardedVideo("placeholder-unit");
        // Thirty times the load delay: each request must fail exactly once, in the order the loads
        // were asked for, with no retry.
        Run(60.0);
        EXPECT_FALSE(network->IsInterstitialReady()) << item.name;
        EXPECT_FALSE(network->IsRewardedVideoReady()) << item.name;
        EXPECT_FALSE(network->ShowInterstitial()) << item.name;
        EXPECT_FALSE(network->ShowRewardedVideo()) << item.name;
        EXPECT_EQ(network->HouseAd(), nullptr) << item.name;
        EXPECT_EQ(events, (std::vector{AdEventType::InterstitialFailedToLoad,
                                       AdEventType::RewardedVideoFailedToLoad}))
            << item.name;
    }
}

TEST_F(SimulatedAds, DrawBelowFillRateFills) {
    // Just under the rate, the counterpart of the 0.5 draw that fails above.
    Make({true, 0.5, 0.0, 5.0}, false, 0.49);
    network->Initialize("placeholder-key");
    network->LoadInterstitial("placeholder-unit");
    network->Pump(FRAME);
    EXPECT_TRUE(network->IsInterstitialReady());
}

TEST_F(SimulatedAds, SecondaryNetworkFetchesRewardedVideosByItself) {
    // The second argument turns on automatic loading, so this test never calls LoadRewardedVideo.
    Make(ALWAYS_FILLS, true);
    network->Initialize("placeholder-key");
    Run(2.0);
    ASSERT_TRUE(network->IsRewardedVideoReady());
    ASSERT_TRUE(network->ShowRewardedVideo());
    Run(5.0);
    ASSERT_TRUE(network->CloseHouseAd());
    // The next load starts with the close and takes the full two seconds again: not ready after
    // one, ready after the other.
    Run(1.0);
    EXPECT_FALSE(network->IsRewardedVideoReady());
    Run(1.0);
    EXPECT_TRUE(network->IsRewardedVideoReady());
    EXPECT_EQ(events, (std::vector{AdEventType::RewardedVideoLoaded, AdEventType::RewardedVideoRewarded,
                                   AdEventType::RewardedVideoClosed, AdEventType::RewardedVideoLoaded}));
}

TEST_F(SimulatedAds, DestroyedInterstitialIsNoLongerShown) {
    Make(ALWAYS_FILLS);
    network->Initialize("placeholder-key");
    network->LoadInterstitial("placeholder-unit");
    Run(1.0);
    // Destroyed halfway through its load, the request is dropped silently, with neither a loaded
    // nor a failed event.
    network->DestroyInterstitial();
    Run(5.0);
    EXPECT_FALSE(network->IsInterstitialReady());
    EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace engine
