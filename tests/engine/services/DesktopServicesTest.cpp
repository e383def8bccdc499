/*
 * Builds the full desktop service set from settings and a folder, then uses it through the
 * interfaces the game sees. The first test starts ads, a banner and a permission request and moves
 * them all on with the shared Pump. The second checks that the device service passes orientation
 * and screen-awake changes to the installed handlers.
 */
#include "engine/platform/services/desktop/DesktopServices.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Fills in the app identity, which the device service later reports, and the ad simulation, whose
// settings let everything become ready within the short pumping below.
Settings QuickAds() {
    Settings settings;
    settings.app = {"My Pet: Lumi", "studio.lumi.mypet", "Lumi Studio"};
    settings.adSimulation = {true, 1.0, 0.5, 1.0};
    return settings;
}

TEST(DesktopServices, EveryServiceIsBuiltAndPumpedTogether) {
    test::TempDir dir;
    Services services = MakeDesktopServices(QuickAds(), dir.path);
    ASSERT_TRUE(services.notifications && services.permissions && services.primaryAds &&
                services.primaryBanner && services.secondaryAds && services.crossPromotion &&
                services.links && services.device);

    services.primaryAds->Initialize("primary-key");
    services.primaryAds->LoadInterstitial("interstitial-unit");
    // No load call follows for this network, yet its rewarded video must become ready, unlike the
    // primary one's.
    services.secondaryAds->Initialize("secondary-key");
    services.primaryBanner->Create("banner-unit", BannerPosition::Bottom);
    services.primaryBanner->Load();
    bool granted = false;
    services.permissions->RequestPermissions({"android.permission.RECORD_AUDIO"},
                                             [&](const std::string&) { granted = true; }, {});
    // 4 * 0.125 s = 0.5 s of simulated time. The step is exact in binary, so no rounding can leave
    // the total just short of a limit.
    for (int frame = 0; frame < 4; ++frame) services.Pump(0.125);

    EXPECT_TRUE(services.primaryAds->IsInterstitialReady());
    EXPECT_FALSE(services.primaryAds->IsRewardedVideoReady()) << "the primary network loads only when asked";
    EXPECT_TRUE(services.secondaryAds->IsRewardedVideoReady()) << "the secondary network fetches by itself";
    EXPECT_NE(services.primaryBanner->DrawnBanner(), nullptr);
    EXPECT_TRUE(granted);

    services.notifications->SetNotification(5, "My Pet: Lumi", "I miss you, come back", 4320);
    // The file exists straight after scheduling, with no further Pump, so a sudden exit would not
    // lose the entry.
    EXPECT_TRUE(std::filesystem::exists(dir.path / "notifications.json"));
}

TEST(DesktopServices, DeviceForwardsToTheWindowHandlers) {
    test::TempDir dir;
    Services services = MakeDesktopServices(QuickAds(), dir.path);
    IDeviceService& device = *services.device;
    EXPECT_EQ(device.Identity().packageIdentifier, "studio.lumi.mypet");
    std::vector<Orientation> orientations;
    std::vector<bool> awake;
    device.SetOrientationHandler([&](Orientation orientation) { orientations.push_back(orientation); });
    device.SetKeepScreenAwakeHandler([&](bool value) { awake.push_back(value); });
    device.SetOrientation(Orientation::LandscapeLeft);
    device.SetKeepScreenAwake(true);
    // Installing a handler calls it at once with the current value, so each list starts with the
    // default, Portrait or false, before the requested change.
    EXPECT_EQ(orientations, (std::vector{Orientation::Portrait, Orientation::LandscapeLeft}));
    EXPECT_EQ(awake, (std::vector{false, true}));
    EXPECT_EQ(device.CurrentOrientation(), Orientation::LandscapeLeft);
}

}  // namespace
}  // namespace engine
