/*
 * Follows desktop notifications from scheduling through a JSON file to a recorded notify-send
 * call. Opening a second service on the same file plays the part of a restart, and a manual clock
 * moves time without waiting. Pump is what shows due entries, so moving the clock alone shows
 * nothing.
 */
#include "engine/platform/services/desktop/DesktopNotificationService.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/engine/services/RecordingLauncher.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {
const DateTime START = DateTime::FromCivil(2026, 3, 14, 18, 30, 0);
// Due times are stored as Unix seconds, so the ticks are shifted to the Unix epoch and then
// divided down.
const std::int64_t START_SECONDS = (START.ticks - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND;
constexpr double MINUTE = 60.0;

// A notification service over a file of the test's folder, with a clock the test moves.
class DesktopNotifications : public ::testing::Test {
  protected:
    // The service gets a pointer to the fixture's clock, so it must not outlive the test.
    std::unique_ptr<DesktopNotificationService> Open() {
        return std::make_unique<DesktopNotificationService>(file, "My Pet: Lumi", launcher, &clock);
    }

    test::TempDir dir;
    // Nothing here creates the data folder, so the first save has to.
    std::filesystem::path file = dir.path / "data" / "notifications.json";
    std::shared_ptr<test::RecordingLauncher> launcher = std::make_shared<test::RecordingLauncher>();
    ManualWallClock clock{START};
};

TEST_F(DesktopNotifications, PendingNotificationsSurviveARestart) {
    auto first = Open();
    first->SetNotification(4, "My Pet: Lumi", "Come and feed me", 45);
    first->SetNotification(1, "My Pet: Lumi", "Let\u2019s have fun", 105);
    first->SetNotification(4, "My Pet: Lumi", "Come and feed me", 50);  // replaces the first id 4
    // Sorted by id, not by order of scheduling. Delays in minutes become absolute times: the
    // replaced id 4 is due at START + 50 * 60 = 3000 s.
    const std::vector<PendingNotification> expected = {
        {1, "My Pet: Lumi", "Let\u2019s have fun", START_SECONDS + 105 * 60},
        {4, "My Pet: Lumi", "Come and feed me", START_SECONDS + 50 * 60},
    };
    EXPECT_EQ(first->Pending(), expected);
    // A finished save leaves no temporary file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
    first.reset();

    clock.AdvanceSeconds(10 * MINUTE);
    // Ten minutes later the due times are the same, because the file holds times and not remaining
    // delays.
    EXPECT_EQ(Open()->Pending(), expected);
    EXPECT_TRUE(launcher->launched.empty());
}

TEST_F(DesktopNotifications, DueNotificationIsShownOnceWithoutAShell) {
    auto service = Open();
    service->SetNotification(2, "-My Pet", "I need to use the toilet", 45);
    service->SetNotification(5, "My Pet: Lumi", "I miss you, come back", 4320);

    clock.AdvanceSeconds(44 * MINUTE);
    service->Pump(0.016);
    EXPECT_TRUE(launcher->launched.empty());

    clock.AdvanceSeconds(1 * MINUTE);
    // Exactly 45 minutes have passed, so an entry is due at its time and not only after it. The
    // second Pump must not show it again.
    service->Pump(0.016);
    service->Pump(0.016);
    ASSERT_EQ(launcher->launched.size(), 1u);
    // The "--" ends the options, so a title that begins with a dash is still read as a title.
    EXPECT_EQ(launcher->launched[0], (std::vector<std::string>{"notify-send", "--app-name=My Pet: Lumi", "--",
                                                               "-My Pet", "I need to use the toilet"}));
    ASSERT_EQ(service->Pending().size(), 1u);
    EXPECT_EQ(service->Pending()[0].id, 5);
    service.reset();
    EXPECT_EQ(Open()->Pending().size(), 1u) << "the shown notification is gone from the file too";
}

TEST_F(DesktopNotifications, NotificationsDueWhileClosedAreDropped) {
    // The temporary service is destroyed at the end of this statement, so the program counts as
    // closed when the 5 minutes run out.
    Open()->SetNotification(3, "My Pet: Lumi", "Put me to bed", 5);
    clock.AdvanceSeconds(6 * MINUTE);
    auto reopened = Open();
    reopened->Pump(0.016);
    EXPECT_TRUE(reopened->Pending().empty());
    EXPECT_TRUE(launcher->launched.empty());
}

TEST_F(DesktopNotifications, UnreadableFileStartsEmptyAndIsRewritten) {
    // The array and the outer object are never closed, so parsing fails and no entry can be kept.
    dir.Write("data/notifications.json", "{\"pending\": [{\"id\": \"four\"}");
    test::LogCapture log;
    auto service = Open();
    EXPECT_TRUE(service->Pending().empty());
    EXPECT_EQ(log.WarningsContaining("notifications file"), 1u);

    service->SetNotification(4, "My Pet: Lumi", "Come and feed me", 45);
    // Reading through a second service proves that the broken file was replaced by a valid one.
    EXPECT_EQ(Open()->Pending(), service->Pending());
}

}  // namespace
}  // namespace engine
