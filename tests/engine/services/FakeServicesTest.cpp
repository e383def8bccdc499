/*
 * Tests the fakes that other tests use in place of real services. Each fake has two sides: the
 * interface in services, which the game calls, and the concrete object, through which a test
 * scripts answers and reads the recorded calls. Calls are kept in order, and ad events wait in the
 * fake until Pump delivers them.
 */
#include "engine/platform/services/fake/FakeServices.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine {
namespace {

Settings Named() {
    Settings settings;
    settings.app = {"My Pet: Lumi", "studio.lumi.mypet", "Lumi Studio"};
    return settings;
}

// Unlike the desktop service, scheduling an id again adds a record instead of replacing the old
// one. LastFor picks the newest, so id 4 gives the delay 12 and not 45.
TEST(FakeServices, NotificationsRecordEveryScheduleAndFindTheLastPerId) {
    FakeServices fakes = MakeFakeServices();
    INotificationService& notifications = *fakes.services.notifications;
    notifications.SetNotification(4, "My Pet: Lumi", "Come and feed me", 45);
    notifications.SetNotification(3, "My Pet: Lumi", "Put me to bed", 155);
    notifications.SetNotification(4, "My Pet: Lumi", "Come and feed me", 12);

    EXPECT_EQ(fakes.notifications->Calls().size(), 3u);
    EXPECT_EQ(fakes.notifications->LastFor(4), (NotificationCall{4, "My Pet: Lumi", "Come and feed me", 12}));
    EXPECT_EQ(fakes.notifications->LastFor(3)->delayInMinutes, 155);
    // An id that was never scheduled gives an empty optional, so check it before reading a field.
    EXPECT_FALSE(fakes.notifications->LastFor(5).has_value());
}

TEST(FakeServices, AdNetworksRecordCallsAndDeliverPostedEventsOnPump) {
    FakeServices fakes = MakeFakeServices();
    IAdNetwork& primary = *fakes.services.primaryAds;
    std::vector<AdEvent> received;
    primary.SetEventHandler([&](const AdEvent& event) { received.push_back(event); });

    primary.Initialize("app-id");
    primary.LoadInterstitial("interstitial-unit");
    // Loading alone does not make the fake ready; only SetInterstitialReady does, so the test
    // controls when an ad exists.
    EXPECT_FALSE(primary.ShowInterstitial());
    fakes.primaryAds->SetInterstitialReady(true);
    EXPECT_TRUE(primary.IsInterstitialReady());
    EXPECT_TRUE(primary.ShowInterstitial());
    // A successful show uses up the ad, so showing another needs readiness to be set again.
    EXPECT_FALSE(primary.IsInterstitialReady());
    // Failed shows and readiness questions are recorded as well, while the test's own
    // SetInterstitialReady is not. Code that asks more often therefore changes this list.
    const std::vector<AdCall> expected = {
        {AdCallKind::Initialize, "app-id"}, {AdCallKind::LoadInterstitial, "interstitial-unit"},
        {AdCallKind::ShowInterstitial, ""}, {AdCallKind::IsInterstitialReady, ""},
        {AdCallKind::ShowInterstitial, ""}, {AdCallKind::IsInterstitialReady, ""},
    };
    EXPECT_EQ(fakes.primaryAds->Calls(), expected);
    EXPECT_EQ(fakes.primaryAds->Count(AdCallKind::ShowInterstitial), 2u);
    EXPECT_TRUE(fakes.secondaryAds->Calls().empty()) << "the two networks are separate fakes";

    // Posts from another thread, as a real ad network may. The join makes sure both events are
    // queued before the next check.
    std::thread network([&] {
        fakes.primaryAds->Post({AdEventType::InterstitialClosed});
        fakes.primaryAds->Post({AdEventType::RewardedVideoRewarded, "DefaultRewardedVideo"});
    });
    network.join();
    EXPECT_TRUE(received.empty());
    // The handler runs inside Pump on the calling thread, in posting order, so the received list
    // needs no lock.
    fakes.services.Pump(0.016);
    EXPECT_EQ(received, (std::vector<AdEvent>{{AdEventType::InterstitialClosed},
                                              {AdEventType::RewardedVideoRewarded, "DefaultRewardedVideo"}}));
}

// A Show before Create is recorded but has no effect on visibility. Once the banner exists, Hide
// and Show switch it.
TEST(FakeServices, BannerRecordsCallsAndVisibility) {
    FakeServices fakes = MakeFakeServices();
    IAdBanner& banner = *fakes.services.primaryBanner;
    banner.Show();
    EXPECT_FALSE(fakes.primaryBanner->IsVisible()) << "no banner to show yet";
    banner.Create("banner-unit", BannerPosition::Bottom);
    banner.Load();
    banner.Hide();
    EXPECT_FALSE(fakes.primaryBanner->IsVisible());
    banner.Show();
    EXPECT_TRUE(fakes.primaryBanner->IsVisible());
    const std::vector<BannerCall> expected = {{BannerCallKind::Show},
                                              {BannerCallKind::Create, "banner-unit", BannerPosition::Bottom},
                                              {BannerCallKind::Load},
                                              {BannerCallKind::Hide},
                                              {BannerCallKind::Show}};
    EXPECT_EQ(fakes.primaryBanner->Calls(), expected);
}

TEST(FakeServices, CrossPromotionSizesFollowTheScript) {
    FakeServices fakes = MakeFakeServices();
    ICrossPromotion& promotion = *fakes.services.crossPromotion;
    EXPECT_EQ(promotion.GetSize(), 0) << "unscripted";
    // Each GetSize call takes the next scripted size and the last one repeats: 0, 0, 3, 3, 3. This
    // lets a test imitate a list that arrives late.
    fakes.crossPromotion->ScriptSizes({0, 0, 3});
    // The ads are set apart from the sizes, so images and ids can be read whatever GetSize
    // currently answers.
    fakes.crossPromotion->SetAds({{7, {1, 2}}, {-8, {}}, {9, {3}}});
    std::vector<int> sizes;
    for (int i = 0; i < 5; ++i) sizes.push_back(promotion.GetSize());
    EXPECT_EQ(sizes, (std::vector{0, 0, 3, 3, 3}));
    EXPECT_EQ(promotion.GetAdsButtonImage(0), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(promotion.GetAdsId(1), -8);
    EXPECT_TRUE(promotion.GetAdsButtonImage(3).empty());

    promotion.Init("https://a.example/list", "https://b.example/list");
    promotion.ShowCrossAd(-8);
    const auto& calls = fakes.crossPromotion->Calls();
    // The newest calls are looked up from the end, so the check does not depend on how many came
    // before; the assertion guards the subtraction below.
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[calls.size() - 2],
              (CrossPromotionCall{CrossPromotionCallKind::Init, 0, "https://a.example/list",
                                  "https://b.example/list"}));
    EXPECT_EQ(calls.back(), (CrossPromotionCall{CrossPromotionCallKind::ShowCrossAd, -8}));
}

TEST(FakeServices, LinksAndDeviceRecordCalls) {
    FakeServices fakes = MakeFakeServices(Named());
    fakes.services.links->OpenAddress("https://play.google.com/store/apps/details?id=studio.lumi.mypet");
    // An empty share text is recorded as it is, not dropped.
    fakes.services.links->ShareText("My Pet: Lumi", "");
    EXPECT_EQ(fakes.links->OpenedAddresses(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=studio.lumi.mypet"});
    EXPECT_EQ(fakes.links->Shares(), (std::vector{ShareCall{"My Pet: Lumi", ""}}));

    IDeviceService& device = *fakes.services.device;
    EXPECT_EQ(device.Identity().productName, "My Pet: Lumi");
    EXPECT_EQ(device.Identity().publisherName, "Lumi Studio");
    // Set before any handler exists, so the value has to be remembered for the one installed next.
    device.SetOrientation(Orientation::LandscapeLeft);
    std::vector<Orientation> window;
    device.SetOrientationHandler([&](Orientation orientation) { window.push_back(orientation); });
    device.SetOrientation(Orientation::Portrait);
    device.SetKeepScreenAwake(true);
    device.Vibrate();
    EXPECT_EQ(window, (std::vector{Orientation::LandscapeLeft, Orientation::Portrait}))
        << "a handler installed late still learns the current orientation";
    // Holds only the SetOrientation requests; telling the late handler the current value adds no
    // entry.
    EXPECT_EQ(fakes.device->OrientationCalls(),
              (std::vector{Orientation::LandscapeLeft, Orientation::Portrait}));
    EXPECT_EQ(fakes.device->KeepAwakeCalls(), std::vector{true});
    EXPECT_TRUE(device.KeepScreenAwake());
    EXPECT_EQ(fakes.device->Vibrations(), 1);
}

}  // namespace
}  // namespace engine
