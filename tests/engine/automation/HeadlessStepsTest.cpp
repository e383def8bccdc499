// The steps headless runs add: ads played by the script, the last link opened, files in the data folder.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/automation/HeadlessSteps.h"
#include "engine/platform/headless/NullPlatform.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/support/TempDir.h"

using namespace engine;
using nlohmann::json;

namespace {

// Boots a host on fake services with one empty scene, so nothing in the game itself shows ads or
// opens links; the tests do that directly on the fakes. Members are built in the order they are
// declared, and host is given platform, store, clock and fakes while runner is given host, so keep
// that order.
struct HeadlessSteps : ::testing::Test {
    engine::test::TempDir data;
    MemoryPreferenceStore store;
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    NullPlatform platform;
    FakeServices fakes = MakeFakeServices();
    GameHost host{{},
                  &platform,
                  store,
                  clock,
                  [](Engine& e) {
                      e.scenes().Register("Empty", [](Scene&) {});
                      e.scenes().SetBuildList({"Empty"});
                  },
                  &fakes.services};
    ScriptRunner runner{host, clock};
    // Event types in order of arrival, so tests can compare whole sequences. Only the primary
    // network is recorded.
    std::vector<AdEventType> primaryEvents, bannerEvents;

    void SetUp() override {
        // A failed assertion in SetUp makes gtest skip the test body, so no test runs on a host
        // that did not boot.
        ASSERT_TRUE(host.Boot());
        runner.Advance(ScriptRunner::FRAMES_TO_START);
        // Has to come before the first Run, because the runner refuses a script with a step kind
        // it does not know.
        AddHeadlessSteps(runner, fakes, data.path);
        fakes.primaryAds->SetEventHandler([this](const AdEvent& e) { primaryEvents.push_back(e.type); });
        fakes.primaryBanner->SetEventHandler([this](const AdEvent& e) { bannerEvents.push_back(e.type); });
    }
    // Takes just the JSON array and wraps it in the object with a "steps" key that the runner
    // expects.
    ScriptResult Run(const std::string& steps) {
        return runner.Run(json::parse("{\"steps\": " + steps + "}"));
    }
};

using E = AdEventType;

// Follows the video through its states: "ready" loads it, ShowRewardedVideo turns ready into
// showing, and "watched" or "closed" takes it back to none. The difference is in the events, as
// only "watched" sends the reward.
TEST_F(HeadlessSteps, RewardedVideoWatchedToTheEndPaysAndClosedEarlyDoesNot) {
    ASSERT_TRUE(Run(R"([{"ads": {"network": "primary", "video": "ready"}},
                        {"expectAds": {"network": "primary", "video": "ready"}}])")
                    .ok);
    ASSERT_TRUE(fakes.primaryAds->ShowRewardedVideo());  // as the free-coins button does
    auto r = Run(R"([{"expectAds": {"network": "primary", "video": "showing"}},
                     {"ads": {"network": "primary", "video": "watched"}},
                     {"expectAds": {"network": "primary", "video": "none"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    // The reward arrives before the close. Showing the video adds no event of its own to the list.
    EXPECT_EQ(primaryEvents,
              (std::vector<E>{E::RewardedVideoLoaded, E::RewardedVideoRewarded, E::RewardedVideoClosed}));

    // Cleared so that the second round is compared on its own.
    primaryEvents.clear();
    ASSERT_TRUE(Run(R"([{"ads": {"network": "primary", "video": "ready"}}])").ok);
    ASSERT_TRUE(fakes.primaryAds->ShowRewardedVideo());
    ASSERT_TRUE(Run(R"([{"ads": {"network": "primary", "video": "closed"}}])").ok);
    EXPECT_EQ(primaryEvents, (std::vector<E>{E::RewardedVideoLoaded, E::RewardedVideoClosed}));
}

TEST_F(HeadlessSteps, InterstitialsAndBanners) {
    // A failed load leaves nothing to show, and a later "ready" still works after it.
    ASSERT_TRUE(Run(R"([{"ads": {"network": "primary", "interstitial": "failed"}},
                        {"expectAds": {"network": "primary", "interstitial": "none"}},
                        {"ads": {"network": "primary", "interstitial": "ready"}}])")
                    .ok);
    ASSERT_TRUE(fakes.primaryAds->ShowInterstitial());
    // The script has no step for creating a banner, so the test does it as the game would; from
    // then on the state is "visible".
    fakes.primaryBanner->Create("unit", BannerPosition::Bottom);
    // One step may carry several ad kinds: the second closes the interstitial and loads the banner
    // together.
    auto r = Run(R"([{"expectAds": {"network": "primary", "interstitial": "showing", "banner": "visible"}},
                     {"ads": {"network": "primary", "interstitial": "closed", "banner": "loaded"}},
                     {"expectAds": {"network": "primary", "interstitial": "none"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(primaryEvents,
              (std::vector<E>{E::InterstitialFailedToLoad, E::InterstitialLoaded, E::InterstitialClosed}));
    EXPECT_EQ(bannerEvents, (std::vector<E>{E::BannerLoaded}));
    // A hidden banner still exists and is reported as "hidden", not "none". The secondary network
    // has no banner, yet expecting "none" there is accepted, while telling it to load one is
    // refused as malformed in the next test.
    fakes.primaryBanner->Hide();
    EXPECT_TRUE(Run(R"([{"expectAds": {"network": "primary", "banner": "hidden"}},
                        {"expectAds": {"network": "secondary", "interstitial": "none", "banner": "none"}}])")
                    .ok);
}

TEST_F(HeadlessSteps, AdAndNotificationStepsRefuseWhatCannotHappen) {
    struct Case {
        const char* steps;
        const char* message;
        // False when the step is valid but the current state does not allow or match it, such as
        // closing an ad that is not showing. True when the step is wrong as written, such as an
        // unknown network.
        bool malformed;
    };
    // The number 1e10 appears as 10000000000.0 in its message because the JSON parser reads a
    // number with an exponent as floating point.
    const Case cases[] = {
        {R"([{"ads": {"network": "primary", "video": "watched"}}])",
         "step 1: a rewarded video showing on the primary network, found none", false},
        {R"([{"ads": {"network": "secondary", "interstitial": "closed"}}])",
         "step 1: an interstitial showing on the secondary network, found none", false},
        {R"([{"expectAds": {"network": "primary", "video": "ready"}}])",
         "step 1: primary video ready, found none", false},
        {R"([{"ads": {"network": "tertiary", "video": "ready"}}])",
         "step 1: ads needs \"network\" primary or secondary, found \"tertiary\"", true},
        {R"([{"ads": {"network": "secondary", "banner": "loaded"}}])",
         "step 1: ads: the secondary network has no banner", true},
        {R"([{"ads": {"network": "primary", "interstitial": "watched"}}])",
         "step 1: ads needs \"interstitial\" ready, failed or closed, found \"watched\"", true},
        {R"([{"ads": {"network": "primary"}}])",
         "step 1: ads needs \"interstitial\", \"video\" or \"banner\"", true},
        {R"([{"expectNotification": {"id": 1e10}}])",
         "step 1: expectNotification needs a whole number from -2147483648 to 2147483647, found "
         "10000000000.0",
         true},
    };
    for (const Case& c : cases) {
        auto r = Run(c.steps);
        EXPECT_FALSE(r.ok) << c.steps;
        EXPECT_EQ(r.malformed, c.malformed) << c.steps;
        // Compares the whole text, so a change of wording in a step must be repeated here.
        EXPECT_EQ(r.message, c.message);
    }
}

// Addresses and shares are remembered separately, and a later address replaces an earlier one.
TEST_F(HeadlessSteps, ExpectLinkReadsTheLastAddressAndShare) {
    EXPECT_TRUE(Run(R"([{"expectLink": {"none": true}}])").ok);
    fakes.links->OpenAddress("https://example.org/first");
    fakes.links->OpenAddress("market://details?id=com.example.pet");
    // Shared after the last address on purpose: the checks below still find the market address, so
    // a share does not replace it.
    fakes.links->ShareText("My pet", "Come and play https://example.org/pet");
    // A plain string must equal the last address, "contains" looks for a part of it, "shared"
    // looks in the shared text, and "none": false asks that some address was opened.
    auto r = Run(
        R"([{"expectLink": "market://details?id=com.example.pet"}, {"expectLink": {"contains": "id=com."}},
                     {"expectLink": {"shared": "example.org/pet"}}, {"expectLink": {"none": false}}])");
    EXPECT_TRUE(r.ok) << r.message;
    // This address was opened too, but a later one followed, so the check fails and names the
    // later one.
    EXPECT_EQ(Run(R"([{"expectLink": "https://example.org/first"}])").message,
              "step 1: address \"https://example.org/first\" opened, found "
              "\"market://details?id=com.example.pet\"");
    EXPECT_EQ(Run(R"([{"expectLink": {"none": true}}])").message,
              "step 1: no address opened, found \"market://details?id=com.example.pet\"");
    // The argument is a string or an object; a number is bad input, not a failed check.
    EXPECT_TRUE(Run(R"([{"expectLink": 5}])").malformed);
}

// Paths are relative to the data folder. A wrong expectation about a file is a failed check, while
// a path that leaves the folder is malformed.
TEST_F(HeadlessSteps, ExpectFileStaysInsideTheDataFolder) {
    std::ofstream(data.path / "prefs.db") << "x";
    // The folder "old" lies beside two files, so expecting "files": 2 shows that subfolders are
    // not counted.
    std::filesystem::create_directories(data.path / "backups" / "old");
    std::ofstream(data.path / "backups" / "a.db") << "a";
    std::ofstream(data.path / "backups" / "b.db") << "b";
    // The name is relative and has no "..", so it can be refused only by following the link to
    // where it leads.
    std::filesystem::create_directory_symlink("/tmp", data.path / "outside");
    // A plain string means the path must exist, and a folder such as backups/old satisfies it as
    // well as a file.
    auto r = Run(R"([{"expectFile": "prefs.db"}, {"expectFile": {"path": "prefs.db", "exists": true}},
                     {"expectFile": {"path": "gone.db", "exists": false}},
                     {"expectFile": {"path": "backups", "files": 2}}, {"expectFile": "backups/old"}])");
    EXPECT_TRUE(r.ok) << r.message;
    struct Case {
        const char* steps;
        const char* message;
        bool malformed;
    };
    // Any ".." is refused, also in the middle of a path as in backups/../../x. A missing file or a
    // wrong count leaves malformed false, but a count of -1 can never be met and is malformed.
    const Case cases[] = {
        {R"([{"expectFile": "gone.db"}])", "step 1: \"gone.db\" to exist, found none", false},
        {R"([{"expectFile": {"path": "prefs.db", "exists": false}}])",
         "step 1: \"prefs.db\" to be absent, found it", false},
        {R"([{"expectFile": {"path": "backups", "files": 3}}])",
         "step 1: \"backups\" holding 3 files, found 2", false},
        {R"([{"expectFile": {"path": "prefs.db", "files": 1}}])",
         "step 1: a folder \"prefs.db\", found a file", false},
        {R"([{"expectFile": "../prefs.db"}])",
         "step 1: expectFile needs a path without \"..\", found \"../prefs.db\"", true},
        {R"([{"expectFile": "backups/../../x"}])",
         "step 1: expectFile needs a path without \"..\", found \"backups/../../x\"", true},
        {R"([{"expectFile": "/etc/passwd"}])",
         "step 1: expectFile needs a path inside the data folder, found \"/etc/passwd\"", true},
        {R"([{"expectFile": ""}])", "step 1: expectFile needs a path inside the data folder, found \"\"",
         true},
        {R"([{"expectFile": "outside"}])",
         "step 1: expectFile needs a path inside the data folder, found \"outside\" (it leads outside)",
         true},
        {R"([{"expectFile": {"path": "backups", "files": -1}}])",
         "step 1: expectFile \"files\" needs a whole number from 0 to 2147483647, found -1", true},
    };
    for (const Case& c : cases) {
        auto result = Run(c.steps);
        EXPECT_FALSE(result.ok) << c.steps;
        EXPECT_EQ(result.malformed, c.malformed) << c.steps;
        EXPECT_EQ(result.message, c.message);
    }
}

}  // namespace
