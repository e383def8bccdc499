/*
 * Checks that a permission request is answered only while Pump runs, on the thread that calls it,
 * however early or from whichever thread the answer was given. A test asks through Answers,
 * confirms that nothing has arrived, pumps once, and then compares the recorded callbacks with
 * what HasPermission reports. The second test runs the same sequence over the desktop service and
 * both fixed answers of the fake.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/platform/services/desktop/DesktopPermissionService.h"
#include "engine/platform/services/fake/FakePermissionService.h"

namespace engine {
namespace {

const std::string MICROPHONE = "android.permission.RECORD_AUDIO";

// The flags a component keeps, the way the game's handlers only set flags.
struct Answers {
    std::vector<std::string> granted;
    std::vector<std::string> denied;
    // Both callbacks add an entry here, so the size is the total number of answers, granted or
    // denied.
    std::vector<std::thread::id> threads;

    // The callbacks capture this, so the Answers object must stay alive and in place until Pump
    // has delivered them.
    void Ask(IPermissionService& service) {
        service.RequestPermissions(
            {MICROPHONE},
            [this](const std::string& name) {
                granted.push_back(name);
                threads.push_back(std::this_thread::get_id());
            },
            [this](const std::string& name) {
                denied.push_back(name);
                threads.push_back(std::this_thread::get_id());
            });
    }
};

TEST(PermissionService, AnswerFromAnotherThreadArrivesOnTheFrameThreadDuringPump) {
    FakePermissionService permissions;
    permissions.SetAnswer(PermissionAnswer::Later);
    Answers answers;
    answers.Ask(permissions);
    EXPECT_EQ(permissions.PendingCount(), 1u);

    // Joining first means the answer has certainly been given before the checks, so an empty list
    // can only mean that it is waiting for Pump.
    std::thread system([&] { permissions.AnswerPending(true); });
    system.join();
    EXPECT_TRUE(answers.granted.empty()) << "nothing reaches the game outside Pump";
    EXPECT_FALSE(permissions.HasPermission(MICROPHONE));

    permissions.Pump(0.016);
    EXPECT_EQ(answers.granted, std::vector{MICROPHONE});
    EXPECT_EQ(answers.threads, std::vector{std::this_thread::get_id()});
    EXPECT_TRUE(permissions.HasPermission(MICROPHONE));
    EXPECT_EQ(permissions.PendingCount(), 0u);
    EXPECT_EQ(permissions.Requests(), std::vector{PermissionRequestCall{{MICROPHONE}}});
    // The two entries are the HasPermission calls before and after Pump; asking for a permission
    // adds no query.
    EXPECT_EQ(permissions.Queries(), (std::vector{MICROPHONE, MICROPHONE}));
}

TEST(PermissionService, ImmediateAnswersStillWaitForPump) {
    struct Case {
        const char* name;
        std::unique_ptr<IPermissionService> service;
        bool grants;
    };
    // Configured before it enters the table, because the table holds plain IPermissionService
    // pointers.
    auto denying = std::make_unique<FakePermissionService>();
    denying->SetAnswer(PermissionAnswer::Deny);
    Case cases[] = {
        {"desktop", std::make_unique<DesktopPermissionService>(), true},
        {"fake granting", std::make_unique<FakePermissionService>(), true},
        {"fake denying", std::move(denying), false},
    };
    for (auto& item : cases) {
        Answers answers;
        answers.Ask(*item.service);
        EXPECT_TRUE(answers.granted.empty() && answers.denied.empty()) << item.name;
        item.service->Pump(0.016);
        EXPECT_EQ(answers.granted.size(), item.grants ? 1u : 0u) << item.name;
        EXPECT_EQ(answers.denied.size(), item.grants ? 0u : 1u) << item.name;
        EXPECT_EQ(item.service->HasPermission(MICROPHONE), item.grants) << item.name;
        item.service->Pump(0.016);
        EXPECT_EQ(answers.threads.size(), 1u) << item.name << ": one answer per permission";
    }
}

}  // namespace
}  // namespace engine
