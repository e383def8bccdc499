// Closing and reopening the game: the first pause notice is ignored, a pause stops the energy timer and
// schedules the five notifications, a resume catches up the time spent away.
#include <gtest/gtest.h>

#include <optional>

#include "engine/storage/Prefs.h"
#include "tests/game/progression/ProgressionFixture.h"

using engine::NotificationCall;
using engine::Prefs;
using game::Constants;
using game::EnergyHandler;

namespace {

class Bystander : public engine::Component {};

std::optional<NotificationCall> Scheduled(test::ProgressionFixture& f, int id) {
    return f.fakes.notifications->LastFor(id);
}

// The energies are created with the first scene, so they receive the platform's first resume notice.
EnergyHandler& StartGame(test::ProgressionFixture& f) {
    EnergyHandler& energies = f.LoadRoom(Constants::SPLASH);
    EXPECT_FALSE(energies.firstStart) << "the notice after start-up clears firstStart";
    return energies;
}

}  // namespace

TEST(EnergyNotifications, ClosingTheGameSchedulesEveryReminderFromTheWorkingCopies) {
    test::ProgressionFixture f;
    f.SaveEnergy(Constants::KITCHENROOM_ENERGY, 40);
    f.SaveEnergy(Constants::LIVINGROOM_ENERGY, 12.75f);
    f.SaveEnergy(Constants::BATHROOM_ENERGY, 0);
    f.SaveEnergy(Constants::BEDROOM_ENERGY, 90);
    StartGame(f);
    ASSERT_TRUE(f.fakes.notifications->Calls().empty());
    f.t->SetApplicationPaused(true);

    const NotificationCall expected[] = {
        {1, test::PRODUCT_NAME, "Let\u2019s have fun", 30},  // 2 x 12.75 = 25.5 -> 25, + 5
        {3, test::PRODUCT_NAME, "Put me to bed", 275},       // 3 x 90 + 5
        {2, test::PRODUCT_NAME, "I need to use the toilet", 5},
        {4, test::PRODUCT_NAME, "Come and feed me", 45},  // 1 x 40 + 5
        {5, test::PRODUCT_NAME, "I miss you, come back", 4320},
    };
    EXPECT_EQ(f.fakes.notifications->Calls(),
              std::vector<NotificationCall>(std::begin(expected), std::end(expected)));
}

TEST(EnergyNotifications, ClosingWhileAsleepAsksToWakeTheCharacter) {
    test::ProgressionFixture f;
    f.SaveEnergy(Constants::BEDROOM_ENERGY, 90);
    Prefs::SetInt(Constants::IS_SLEEPING, 1);
    StartGame(f);
    f.t->SetApplicationPaused(true);
    EXPECT_EQ(Scheduled(f, 3), (NotificationCall{3, test::PRODUCT_NAME, "Wake me up", 35}));  // 3 x 10 + 5
    EXPECT_EQ(Scheduled(f, 1), (NotificationCall{1, test::PRODUCT_NAME, "Let\u2019s have fun", 105}));
    EXPECT_EQ(Scheduled(f, 5), (NotificationCall{5, test::PRODUCT_NAME, "I miss you, come back", 4320}));
}

TEST(EnergyNotifications, TwoHoursAwayEmptyTheQuickEnergiesOnResume) {
    test::ProgressionFixture f;
    StartGame(f);
    f.t->SetApplicationPaused(true);
    f.t.clock.AdvanceSeconds(2 * 3600);
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 50) << "no step while paused";
    f.t->SetApplicationPaused(false);  // the restarted timer steps at once
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 0);
    EXPECT_FLOAT_EQ(f.Energy(Constants::LIVINGROOM_ENERGY), 0);  // 120 / 2 = 60 points
    EXPECT_FLOAT_EQ(f.Energy(Constants::BEDROOM_ENERGY), 10);    // 120 / 3 = 40 points
    EXPECT_FLOAT_EQ(f.Energy(Constants::STAGEROOM_ENERGY), 10);
    // One timer runs: the next step comes 15 s later and finds nothing due.
    f.t.clock.AdvanceSeconds(50);
    f.t.Frames(16 * 10, 0.1f);
    EXPECT_FLOAT_EQ(f.Energy(Constants::BEDROOM_ENERGY), 10);
    f.t.clock.AdvanceSeconds(150);
    f.t.Frames(16 * 10, 0.1f);
    EXPECT_FLOAT_EQ(f.Energy(Constants::BEDROOM_ENERGY), 9);
}

TEST(EnergyNotifications, APauseWhileTheTimerIsStoppedLeavesTheEnergiesAlone) {
    test::ProgressionFixture f;
    EnergyHandler& energies = StartGame(f);
    f.t->SetApplicationPaused(true);
    f.t.clock.AdvanceSeconds(600);
    f.t.Frames(20 * 10, 0.1f);  // frames a platform would not even run while paused
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 50);
    EXPECT_FLOAT_EQ(energies.Find(Constants::KITCHENROOM_ENERGY)->energyValue, 50);
}

TEST(EnergyNotifications, TheFirstNoticeAfterCreationIsIgnored) {
    test::ProgressionFixture f;
    f.t.LoadBuilt("Empty",
                  [](engine::Scene& scene) { scene.CreateObject("Other").AddComponent<Bystander>(); });
    f.t.Frames(1);  // the platform's start-up notice has gone out before the energies exist
    EnergyHandler& energies = f.LoadRoom(Constants::LIVINGROOM);
    EXPECT_TRUE(energies.firstStart);
    f.t->SetApplicationPaused(true);
    EXPECT_TRUE(f.fakes.notifications->Calls().empty());
    EXPECT_FALSE(energies.firstStart);
    f.t->SetApplicationPaused(false);
    f.t->SetApplicationPaused(true);
    EXPECT_EQ(f.fakes.notifications->Calls().size(), 5u);
}

TEST(EnergyNotifications, WithoutAPlatformServiceNothingIsScheduledAndNothingBreaks) {
    test::ProgressionFixture f;
    f.t->Provide<engine::Services>(nullptr);
    StartGame(f);
    f.t->SetApplicationPaused(true);
    f.t->SetApplicationPaused(false);
    EXPECT_TRUE(f.fakes.notifications->Calls().empty());
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 50);
}
