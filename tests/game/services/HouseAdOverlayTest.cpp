// The desktop stand-in for a network's full-screen ad: shown over the game, closable after its countdown.
#include <gtest/gtest.h>

#include "engine/platform/services/desktop/SimulatedAdNetwork.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/services/AdsManager.h"
#include "game/services/HouseAdOverlay.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Runs the whole round trip with a simulated network instead of the fake: load at start, show,
// countdown, close and reload.
TEST(HouseAdOverlay, EntranceInterstitialShowsUntilClosedAfterItsCountdown) {
    MemoryPreferenceStore store;
    Prefs::SetStore(&store);
    Settings settings;
    settings.primaryAds.appId = "app";
    settings.primaryAds.interstitialUnitId = "unit";
    // Settings and services live outside the inner block because the engine is given pointers to
    // them. The engine is destroyed at the end of that block, before they are and before Prefs
    // loses its store.
    Services services;
    SimulatedAdNetwork::Options options;
    options.role = "primary";
    options.simulation = {true, 1.0, 0.5, 2.0};
    // A constant draw instead of a random one gives the same result on each run.
    options.draw = [] { return 0.0; };
    auto network = std::make_unique<SimulatedAdNetwork>(options);
    // The raw pointer is taken before the move hands ownership to the services; it stays valid as
    // long as they keep the network.
    SimulatedAdNetwork* ads = network.get();
    services.primaryAds = std::move(network);
    {
        test::TestEngine t;
        t->Provide<Services>(&services);
        t->Provide<Settings>(&settings);
        t.LoadBuilt("Room", [](Scene& s) { s.CreateObject("AdsManager").AddComponent<game::AdsManager>(); });
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) {
                services.Pump(test::TestEngine::FRAME);
                t.Frames(1);
            }
        };
        frames(60);  // the interstitial requested at start has loaded
        ASSERT_TRUE(ads->IsInterstitialReady());
        game::AdsManager::instance->ShowEntranceInterstitial();
        frames(2);
        // The test never adds this component itself: it is looked up on the manager's own object
        // once the ad is showing.
        auto* overlay = game::AdsManager::instance->gameObject().GetComponent<game::HouseAdOverlay>();
        ASSERT_NE(overlay, nullptr);
        EXPECT_TRUE(overlay->canvas->activeInHierarchy());
        EXPECT_FALSE(overlay->closeButton->gameObject().activeInHierarchy())
            << "no way out during the countdown";
        EXPECT_EQ(overlay->countdown->text, "2");
        // 130 frames are a little over two seconds, enough to run out a countdown that started at
        // 2.
        frames(130);
        ASSERT_TRUE(overlay->closeButton->gameObject().activeInHierarchy());
        overlay->closeButton->Press();
        frames(2);
        EXPECT_FALSE(overlay->canvas->activeInHierarchy());
        // The reload gets the same 60 frames as the first load.
        frames(60);
        EXPECT_TRUE(ads->IsInterstitialReady()) << "a fresh interstitial is requested after every close";
    }
    Prefs::SetStore(nullptr);
}

}  // namespace
