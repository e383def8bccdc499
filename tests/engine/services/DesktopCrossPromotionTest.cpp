/*
 * Checks the desktop cross-promotion, which serves a fixed list given at construction and opens
 * store pages through a recording launcher. The list stays hidden until Init is called. After
 * that, entries are read by index, while ads are shown by id or in turn.
 */
#include "engine/platform/services/desktop/DesktopCrossPromotion.h"

#include <gtest/gtest.h>

#include "tests/engine/services/RecordingLauncher.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

const std::string PAGE_A = "https://play.google.com/store/apps/details?id=studio.lumi.a";
const std::string PAGE_B = "market://details?id=studio.lumi.b";

// A cross-promotion list of two entries, the second without its image file.
class DesktopCrossPromo : public ::testing::Test {
  protected:
    // The body runs after the members are built, so the promotion object exists before the image
    // does and must read the file later.
    DesktopCrossPromo() { dir.Write("art/promo/a.png", std::string("\x89PNG\x01\x02", 6)); }

    std::vector<std::string> Opened() const {
        std::vector<std::string> addresses;
        for (const auto& argv : launcher->launched) addresses.push_back(argv.at(1));
        return addresses;
    }

    // The folder and launcher are declared before the promotion because its initialiser uses both.
    test::TempDir dir;
    std::shared_ptr<test::RecordingLauncher> launcher = std::make_shared<test::RecordingLauncher>();
    // The second id is negative and too large for 32 bits, so a narrowed id would fail the tests.
    DesktopCrossPromotion promotion{
        {{11, "art/promo/a.png", PAGE_A}, {-1234567890123, "art/promo/missing.png", PAGE_B}},
        dir.path,
        std::make_shared<AddressOpener>(launcher)};
};

TEST_F(DesktopCrossPromo, ServesTheLocalListAfterInit) {
    EXPECT_EQ(promotion.GetSize(), 0) << "no list before the plug-in starts";
    test::LogCapture log;
    promotion.Init("https://lumi-studio.example/list.json", "https://backup.lumi-studio.example/list.json");
    promotion.InitButtonDictionary();
    EXPECT_EQ(promotion.GetSize(), 2);
    EXPECT_EQ(promotion.GetAdsButtonImage(0), (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', 1, 2}));
    EXPECT_TRUE(promotion.GetAdsButtonImage(1).empty());
    // Asks again on purpose: the missing file gives an empty image both times but only one
    // warning.
    EXPECT_TRUE(promotion.GetAdsButtonImage(1).empty());
    EXPECT_EQ(log.WarningsContaining("missing.png"), 1u);
    EXPECT_EQ(promotion.GetAdsId(0), 11);
    EXPECT_EQ(promotion.GetAdsId(1), -1234567890123);
    // An index past either end gives an empty image, or id 0, instead of an error.
    EXPECT_TRUE(promotion.GetAdsButtonImage(2).empty());
    EXPECT_TRUE(promotion.GetAdsButtonImage(-1).empty());
    EXPECT_EQ(promotion.GetAdsId(2), 0);
}

TEST_F(DesktopCrossPromo, ShowingAnAdOpensItsStorePage) {
    promotion.ShowCrossAd(11);
    EXPECT_TRUE(launcher->launched.empty()) << "nothing to show before Init";

    promotion.Init("https://lumi-studio.example/list.json", "https://backup.lumi-studio.example/list.json");
    promotion.ShowCrossAd(-1234567890123);
    // ANY_AD takes the entries in turn from the first, and the id shown just before does not move
    // that turn: A, B, A.
    promotion.ShowCrossAd(ICrossPromotion::ANY_AD);
    promotion.ShowCrossAd(ICrossPromotion::ANY_AD);
    promotion.ShowCrossAd(ICrossPromotion::ANY_AD);
    test::LogCapture log;
    promotion.ShowCrossAd(99);
    EXPECT_EQ(log.WarningsContaining("99"), 1u);
    // Four entries only: neither the call before Init nor the unknown id 99 opened anything.
    EXPECT_EQ(Opened(), (std::vector{PAGE_B, PAGE_A, PAGE_B, PAGE_A}));
    EXPECT_EQ(launcher->launched[0].at(0), "xdg-open");
}

}  // namespace
}  // namespace engine
