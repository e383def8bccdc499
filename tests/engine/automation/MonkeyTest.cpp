// The monkey gives every scene of the build list a turn, also scenes no button leads to.
#include <gtest/gtest.h>

#include "engine/automation/Monkey.h"
#include "engine/platform/headless/NullPlatform.h"
#include "engine/storage/MemoryPreferenceStore.h"

using namespace engine;

namespace {

// The scenes are empty, so there is no button to lead from one to another, and Hidden and Far can
// be reached only if the monkey loads them itself.
TEST(Monkey, EveryBuildListSceneGetsAShareOfTheFrames) {
    MemoryPreferenceStore store;
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    NullPlatform platform;
    GameHost host{{}, &platform, store, clock, [](Engine& e) {
                      for (const char* name : {"Start", "Hidden", "Far"})
                          e.scenes().Register(name, [](Scene&) {});
                      e.scenes().SetBuildList({"Start", "Hidden", "Far"});
                  }};
    ASSERT_TRUE(host.Boot());
    Monkey monkey(host, clock, 3);
    const MonkeyReport report = monkey.Run(90);
    EXPECT_EQ(report.frames, 90);
    // The names come back in alphabetical order, not in the order of the build list.
    EXPECT_EQ(report.scenesReached, (std::vector<std::string>{"Far", "Hidden", "Start"}));
    EXPECT_TRUE(report.scenesMissed.empty());
    EXPECT_EQ(DescribeScenes(report), "reached 3 of 3 build-list scenes: Far, Hidden, Start");
    // Far is last in the build list and is the scene still active when the frames run out.
    EXPECT_EQ(host.engine().scenes().activeSceneName(), "Far");
}

// Fills the report by hand, so only the wording is tested. The "missed" part is added when there
// are such scenes; the test above shows the text without it.
TEST(Monkey, ScenesNeverActiveAreReportedMissed) {
    MonkeyReport report;
    report.scenesReached = {"Start"};
    report.scenesMissed = {"Far", "Hidden"};
    report.scenesInBuild = 3;
    EXPECT_EQ(DescribeScenes(report), "reached 1 of 3 build-list scenes: Start; missed: Far, Hidden");
}

}  // namespace
