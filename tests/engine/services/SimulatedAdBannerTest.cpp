/*
 * Checks when a simulated banner may be drawn: it has to exist, have finished loading and not be
 * hidden. The tests feed time through Pump and a fixed random draw through the constructor, then
 * compare DrawnBanner with the events received.
 */
#include "engine/platform/services/desktop/SimulatedAdBanner.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(SimulatedAdBanner, DrawnOnceLoadedAndWhileVisible) {
    // A fill rate of 1.0 with a draw of 0.0 fills, and loading takes 1.0 second, reached by the
    // two pumps of 0.5.
    SimulatedAdBanner banner({true, 1.0, 1.0, 5.0}, [] { return 0.0; });
    std::vector<AdEventType> events;
    banner.SetEventHandler([&](const AdEvent& event) { events.push_back(event.type); });

    banner.Create("placeholder-banner", BannerPosition::Bottom);
    banner.Load();
    // Hiding during the load must not stop it; the loaded event still arrives while nothing is
    // drawn.
    banner.Hide();
    banner.Pump(0.5);
    EXPECT_TRUE(banner.Exists());
    EXPECT_EQ(banner.DrawnBanner(), nullptr);
    banner.Pump(0.5);
    EXPECT_EQ(events, std::vector{AdEventType::BannerLoaded});
    EXPECT_EQ(banner.DrawnBanner(), nullptr) << "hidden";

    banner.Show();
    ASSERT_NE(banner.DrawnBanner(), nullptr);
    EXPECT_EQ(banner.DrawnBanner()->position, BannerPosition::Bottom);
    banner.Hide();
    EXPECT_EQ(banner.DrawnBanner(), nullptr);
    banner.Show();
    banner.Destroy();
    EXPECT_FALSE(banner.Exists());
    EXPECT_EQ(banner.DrawnBanner(), nullptr);
    // Show cannot bring back a destroyed banner; that takes a new Create.
    banner.Show();
    EXPECT_EQ(banner.DrawnBanner(), nullptr);
}

TEST(SimulatedAdBanner, UnfilledBannerIsNeverDrawn) {
    // Even the lowest draw, 0.0, is not below a fill rate of 0.0, so the load fails.
    SimulatedAdBanner banner({true, 0.0, 0.0, 5.0}, [] { return 0.0; });
    std::vector<AdEvent> events;
    banner.SetEventHandler([&](const AdEvent& event) { events.push_back(event); });
    banner.Create("placeholder-banner", BannerPosition::Bottom);
    banner.Load();
    banner.Pump(10.0);
    EXPECT_EQ(banner.DrawnBanner(), nullptr);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, AdEventType::BannerFailedToLoad);
    EXPECT_FALSE(events[0].message.empty());
}

}  // namespace
}  // namespace engine
