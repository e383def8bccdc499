// Experience: points capped at 6000, the level and the progress in it, and the HUD told of each change.
#include <gtest/gtest.h>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/support/TestEngine.h"

using engine::Prefs;
using game::Constants;
using game::XpLevel;

namespace {

// A HUD that only counts how often its experience bar is asked to refresh.
class CountingHud : public game::UIButtonHandler {
  public:
    int refreshes = 0;
    // Stays -1 until a refresh arrives, so a missing call can't pass for level 0.
    int levelBefore = -1;
    void RefreshXp() override {
        ++refreshes;
        // Reads the field in the middle of the grant, which pins the order: XpLevel must set
        // xpLevel before it calls RefreshXp.
        levelBefore = XpLevel::instance->xpLevel;
    }
};

struct XpFixture {
    engine::MemoryPreferenceStore store;
    test::TestEngine t;
    CountingHud* hud = nullptr;

    explicit XpFixture(int points, bool withHud = true) {
        Prefs::SetStore(&store);
        // The points must be saved before the scene is built, because XpLevel takes its value from
        // the store when it starts.
        Prefs::SetInt(Constants::XP_LEVEL, points);
        t.LoadBuilt(Constants::LIVINGROOM, [this, withHud](engine::Scene& scene) {
            scene.CreateObject("XpLevel").AddComponent<XpLevel>();
            if (withHud) hud = &scene.CreateObject("HUD").AddComponent<CountingHud>();
        });
        t.Frames(1);
    }
    ~XpFixture() {
        // The engine goes first, while the store is still set; the store is detached before the
        // member behind it is destroyed.
        t.engine.reset();
        Prefs::SetStore(nullptr);
    }
};

}  // namespace

TEST(XpLevel, GrantsAddUpToTheCapAndDeriveLevelAndProgress) {
    struct Case {
        int points, grant, expected, level;
        float progress;
    };
    // A level is 100 points and the progress is the rest as a fraction: 1234 + 15 = 1249 gives
    // level 12 and 0.49. 5990 + 15 would be 6005 and stops at 6000.
    const Case cases[] = {
        {0, 1, 1, 0, 0.01f},        {99, 1, 100, 1, 0.0f},     {290, 10, 300, 3, 0.0f},
        {5990, 15, 6000, 60, 0.0f}, {6000, 5, 6000, 60, 0.0f}, {1234, 15, 1249, 12, 0.49f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " + " + std::to_string(c.grant));
        XpFixture f(c.points);
        XpLevel& xp = *XpLevel::instance;
        EXPECT_EQ(xp.xpValue, c.points) << "read when it starts";
        xp.IncreaseXpValue(c.grant);
        EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), c.expected);
        EXPECT_EQ(xp.xpValue, c.expected);
        EXPECT_EQ(xp.GetXpLevel(), c.level);
        EXPECT_FLOAT_EQ(xp.GetXpValue(), c.progress);
        // The field lags behind the getter: after 99 + 1, GetXpLevel() gives 1 while xpLevel still
        // holds 0. The HUD refreshes once even when the cap swallows the whole grant.
        EXPECT_EQ(xp.xpLevel, XpLevel::LevelOf(c.points)) << "the level before the grant";
        EXPECT_EQ(f.hud->refreshes, 1);
        EXPECT_EQ(f.hud->levelBefore, XpLevel::LevelOf(c.points)) << "known to the HUD when it refreshes";
    }
}

TEST(XpLevel, GrantsWithoutAHudOnlyWriteThePoints) {
    XpFixture f(50, false);
    XpLevel::instance->IncreaseXpValue(7);
    EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL), 57);
}

TEST(XpLevel, TheGrownUpStartsAtThreeHundredPoints) {
    XpFixture f(299, false);
    EXPECT_FALSE(XpLevel::IsGrownUp());
    XpLevel::instance->IncreaseXpValue(1);
    EXPECT_TRUE(XpLevel::IsGrownUp());
}

TEST(XpLevel, LivesAcrossSceneLoads) {
    XpFixture f(10, false);
    XpLevel* xp = XpLevel::instance;
    // The kitchen is built empty, so an equal pointer means the first object survived the load.
    f.t.LoadBuilt(Constants::KITCHENROOM, [](engine::Scene&) {});
    EXPECT_EQ(XpLevel::instance, xp);
}
