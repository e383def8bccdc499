#include "engine/platform/services/desktop/PosixProcessLauncher.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

// Polls until every child has been reaped; the bound only keeps a broken build from hanging.
bool ReapAll(PosixProcessLauncher& launcher) {
    for (int attempt = 0; attempt < 1000 && launcher.RunningCount() > 0; ++attempt) {
        launcher.Reap();
        if (launcher.RunningCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return launcher.RunningCount() == 0;
}

TEST(PosixProcessLauncher, PassesEachArgumentWholeWithoutAShell) {
    test::TempDir dir;
    // A shell would split this name at the blank and run the part after the semicolon.
    auto file = dir.path / "a b;touch injected";
    PosixProcessLauncher launcher;
    ASSERT_TRUE(launcher.Launch({"touch", file.string()}));
    ASSERT_TRUE(ReapAll(launcher));
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "injected"));
    EXPECT_FALSE(std::filesystem::exists(dir.path / "a"));
}

TEST(PosixProcessLauncher, MissingProgramFailsWithOneLogLine) {
    test::LogCapture log;
    PosixProcessLauncher launcher;
    EXPECT_FALSE(launcher.Launch({"lumi-test-no-such-program"}));
    EXPECT_FALSE(launcher.Launch({"lumi-test-no-such-program", "again"}));
    EXPECT_FALSE(launcher.Launch({}));
    EXPECT_EQ(launcher.RunningCount(), 0u);
    EXPECT_EQ(log.WarningsContaining("lumi-test-no-such-program"), 1u);
}

}  // namespace
}  // namespace engine
