// The energies: the timer's decay rule across closed periods, the sleeping bedroom, changes of an
// energy, a clock set back and damaged time stamps.
#include <gtest/gtest.h>

#include "engine/storage/Prefs.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/progression/ProgressionFixture.h"
#include "tests/support/LogCapture.h"

using engine::Prefs;
using game::Constants;
using game::EnergyHandler;

// Checks how energies change with time: the minutes since the last stamp are divided by the
// energy's countdown, and each resulting step moves it by one point within 0 to 100. Each energy
// lives twice, as a stored value with a time stamp and as a working copy in the handler, and the
// tests compare both. Saved values must be written before LoadRoom, which applies the time already
// elapsed. The test clock and the frames are separate: advancing the clock makes time elapse,
// while frames bring the handler's timer to its next step.
TEST(EnergyHandler, AFreshInstallationStartsEveryEnergyAtFiftyStampedAtCreation) {
    test::ProgressionFixture f;
    f.t.clock.SetUtcOffsetTicks(2 * test::TICKS_PER_HOUR);  // stamps hold UTC: local 09:00 is 07:00
    const engine::DateTime created = f.t.clock.Now();
    EnergyHandler& energies = f.LoadRoom("Splash");
    ASSERT_EQ(energies.energyList.size(), 7u);
    for (const char* name : test::ALL_ENERGIES) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Prefs::GetFloat(name, -1), 50.0f);
        EXPECT_EQ(f.StampOf(name).ticks, created.ticks);
    }
    // The order of the table, with each countdown in minutes.
    const double countdowns[] = {2, 3, 1, 1, 1, 1, 3};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(energies.energyList[i].energyValueString, test::ALL_ENERGIES[i]);
        EXPECT_EQ(energies.energyList[i].dateLastUpdated, std::string(test::ALL_ENERGIES[i]) + "_Time");
        EXPECT_EQ(energies.energyList[i].countdownTime, countdowns[i]);
    }
}

TEST(EnergyHandler, ElapsedCountdownsRoundHalvesToTheEvenNeighbour) {
    struct Case {
        const char* energy;
        double minutesAgo;
        float expected;
    };
    const Case cases[] = {
        {Constants::KITCHENROOM_ENERGY, 2.5, 48},  // 2.5 countdowns -> 2
        {Constants::BATHROOM_ENERGY, 3.5, 46},     // 3.5 -> 4
        {Constants::LIVINGROOM_ENERGY, 5, 48},     // 5 min / 2 min = 2.5 -> 2
        {Constants::LIVINGROOM_ENERGY, 7, 46},     // 3.5 -> 4
        {Constants::STAGEROOM_ENERGY, 10, 47},     // 3.33 -> 3
        {Constants::GYMROOM_ENERGY, 1, 50},        // exactly one countdown is not longer than it: no step yet
        {Constants::GYMROOM_ENERGY, 120, 0},       // two hours empty a 1-minute energy
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.energy) + " after " + std::to_string(c.minutesAgo) + " min");
        test::ProgressionFixture f;
        // Written before the room loads, with a stamp lying the given minutes in the past. Two
        // hours on a one-minute countdown are 120 steps, which would take 50 to -70 and must stop
        // at 0.
        f.SaveEnergy(c.energy, 50, c.minutesAgo);
        f.LoadRoom(Constants::LIVINGROOM);
        EXPECT_FLOAT_EQ(f.Energy(c.energy), c.expected);
        EXPECT_FLOAT_EQ(EnergyHandler::instance->Find(c.energy)->energyValue, c.expected);
    }
}

TEST(EnergyHandler, ReopeningAfterHalfAnHourAsleepFillsTheBedAndDrainsTheRest) {
    test::ProgressionFixture f;
    f.t.clock.SetUtcOffsetTicks(-3 * test::TICKS_PER_HOUR);
    f.LoadRoom(Constants::BEDROOM);
    // Set after the energies were created at 50, so the sleep covers just the half hour in which
    // the game is closed.
    Prefs::SetInt(Constants::IS_SLEEPING, 1);
    f.t.engine.reset();  // the game is closed ...
    f.t.clock.AdvanceSeconds(30 * 60);
    f.t.engine = test::TestEngine::Create(f.t.clock);  // ... and opened again
    // The new engine does not know the fake services, so they are handed over again before the
    // room loads. The clock and the stored preferences carry over, and from them the time away is
    // worked out.
    f.t->Provide<engine::Services>(&f.fakes.services);
    f.LoadRoom(Constants::BEDROOM);
    EXPECT_FLOAT_EQ(f.Energy(Constants::BEDROOM_ENERGY), 60);  // 30 / 3 = 10 more
    for (const char* oneMinute : {Constants::BATHROOM_ENERGY, Constants::KITCHENROOM_ENERGY,
                                  Constants::GYMROOM_ENERGY, Constants::PLAYGROUNDROOM_ENERGY})
        EXPECT_FLOAT_EQ(f.Energy(oneMinute), 20) << oneMinute;
    // 30 minutes at 2 minutes a point cost 15 points here; at 3 minutes a point the stage loses
    // 10.
    EXPECT_FLOAT_EQ(f.Energy(Constants::LIVINGROOM_ENERGY), 35);
    EXPECT_FLOAT_EQ(f.Energy(Constants::STAGEROOM_ENERGY), 40);
    EXPECT_EQ(f.StampOf(Constants::BEDROOM_ENERGY).ticks, f.t.clock.Now().ticks);
}

TEST(EnergyHandler, TheTimerStepsEveryFifteenSecondsAndTheStoreWinsOverTheWorkingCopy) {
    test::ProgressionFixture f;
    game::UIButtonHandler* hud = nullptr;
    EnergyHandler& energies = f.LoadRoom(Constants::KITCHENROOM, [&](engine::Scene& scene) {
        // The HUD is built into the scene so that the timer step has something to notify; its
        // trigger must be off before the step and on after it.
        hud = &scene.CreateObject("HUD").AddComponent<game::UIButtonHandler>();
    });
    EXPECT_FALSE(hud->updateButtonsTrigger);
    Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, 30);  // written by someone else meanwhile
    f.t.clock.AdvanceSeconds(70);                        // more than a countdown, less than a step
    // 14 s of frames stay below the timer's 15 s, although the clock already holds a countdown
    // that is due. The next 2 s cross that limit.
    f.t.Frames(14 * 60, 1.0f / 60);
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 30) << "no step before 15 s";
    f.t.Frames(2 * 60, 1.0f / 60);
    // The step starts from the stored 30, not from the 50 in the working copy, which would have
    // given 49. 70 s are 1.17 countdowns, rounded to one.
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 29);
    EXPECT_FLOAT_EQ(energies.Find(Constants::KITCHENROOM_ENERGY)->energyValue, 29);
    EXPECT_FLOAT_EQ(f.Energy(Constants::LIVINGROOM_ENERGY), 50) << "70 s is not yet two minutes";
    EXPECT_TRUE(hud->updateButtonsTrigger);
}

TEST(EnergyHandler, AddEnergyClampsBothCopiesAndRestampsWithoutRestartingTheCountdown) {
    struct Case {
        float amount;
        float expected;
    };
    for (const Case& c : {Case{-200, 0}, Case{200, 100}, Case{12.5f, 62.5f}, Case{-50, 0}}) {
        SCOPED_TRACE(c.amount);
        test::ProgressionFixture f;
        EnergyHandler& energies = f.LoadRoom(Constants::KITCHENROOM);
        const engine::DateTime countdownStart = energies.Find(Constants::KITCHENROOM_ENERGY)->date;
        // Some time has to pass, or the new stamp and the start of the countdown would be the same
        // moment and the two checks below could not tell them apart.
        f.t.clock.AdvanceSeconds(20);
        energies.AddEnergy(Constants::KITCHENROOM_ENERGY, c.amount);
        EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), c.expected);
        EXPECT_FLOAT_EQ(energies.Find(Constants::KITCHENROOM_ENERGY)->energyValue, c.expected);
        EXPECT_EQ(f.StampOf(Constants::KITCHENROOM_ENERGY).ticks, f.t.clock.Now().ticks);
        // Only the stored stamp moves to now. The working copy keeps its date, so adding energy
        // does not put off the next step.
        EXPECT_EQ(energies.Find(Constants::KITCHENROOM_ENERGY)->date.ticks, countdownStart.ticks);
    }
    test::ProgressionFixture f;
    EnergyHandler& energies = f.LoadRoom(Constants::KITCHENROOM);
    energies.AddEnergy("notAnEnergy", 10);
    // An unknown name is ignored and must not leave a new key in the store.
    EXPECT_FALSE(Prefs::HasKey("notAnEnergy"));
}

TEST(EnergyHandler, AClockSetBackNeverRaisesADrainingEnergyNorLeavesTheRange) {
    test::ProgressionFixture f;
    f.SaveEnergy(Constants::KITCHENROOM_ENERGY, 40);
    f.SaveEnergy(Constants::GYMROOM_ENERGY, 3);
    EnergyHandler& energies = f.LoadRoom(Constants::KITCHENROOM);
    // The elapsed time becomes negative. Taken as it is, it would turn the loss into a gain of
    // thousands of points and fill the energies up to 100.
    f.t.clock.AdvanceSeconds(-3 * 24 * 3600);  // the player sets the device three days back
    f.t.Frames(16 * 10, 0.1f);
    for (const char* name : test::ALL_ENERGIES) {
        const float value = f.Energy(name);
        EXPECT_GE(value, 0.0f) << name;
        EXPECT_LE(value, 100.0f) << name;
    }
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 40);
    EXPECT_FLOAT_EQ(f.Energy(Constants::GYMROOM_ENERGY), 3);
    // The countdowns start again at the new time instead of waiting three days for the old one.
    f.t.clock.AdvanceSeconds(10 * 60);
    f.t.Frames(16 * 10, 0.1f);
    // Ten minutes cost ten points, counted from the time after the change: 40 becomes 30, and 3
    // stops at 0.
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 30);
    EXPECT_FLOAT_EQ(f.Energy(Constants::GYMROOM_ENERGY), 0);
    EXPECT_FLOAT_EQ(energies.Find(Constants::GYMROOM_ENERGY)->energyValue, 0);
}

TEST(EnergyHandler, OutOfRangeStoredValuesComeBackInRange) {
    test::ProgressionFixture f;
    f.SaveEnergy(Constants::KITCHENROOM_ENERGY, 400, 2);
    f.SaveEnergy(Constants::BATHROOM_ENERGY, -30, 2);
    Prefs::SetInt(Constants::IS_SLEEPING, 1);
    f.SaveEnergy(Constants::BEDROOM_ENERGY, -30, 9);
    f.LoadRoom(Constants::BEDROOM);
    // The stored value is brought into range before the elapsed time is applied: 400 becomes 100
    // and then loses 2. In the other order 398 would end at 100.
    EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 98);
    EXPECT_FLOAT_EQ(f.Energy(Constants::BATHROOM_ENERGY), 0);
    // The same order when rising: -30 becomes 0, and 9 minutes asleep at 3 minutes a point add 3.
    // Otherwise -27 would end at 0.
    EXPECT_FLOAT_EQ(f.Energy(Constants::BEDROOM_ENERGY), 3);
}

TEST(EnergyHandler, ATimeStampThatDoesNotParseCountsAsNow) {
    for (const char* damaged : {"", "garbage", "-1", "12:00"}) {
        SCOPED_TRACE(damaged);
        // Opened before the room loads, since the stamp is read during loading and the warning
        // must appear exactly once.
        engine::test::LogCapture log;
        test::ProgressionFixture f;
        Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, 40);
        Prefs::SetString(std::string(Constants::KITCHENROOM_ENERGY) + "_Time", damaged);
        EnergyHandler& energies = f.LoadRoom(Constants::KITCHENROOM);
        EXPECT_EQ(energies.Find(Constants::KITCHENROOM_ENERGY)->date.ticks, f.t.clock.Now().ticks);
        EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 40);
        EXPECT_EQ(log.WarningsContaining("kitchenroomEnergy_Time"), 1u);
        // The next step that is due repairs the stamp.
        f.t.clock.AdvanceSeconds(90);
        f.t.Frames(16 * 10, 0.1f);
        // 90 s are 1.5 countdowns, and the half goes to the even neighbour 2, so 40 becomes 38.
        EXPECT_FLOAT_EQ(f.Energy(Constants::KITCHENROOM_ENERGY), 38);
        EXPECT_EQ(f.StampOf(Constants::KITCHENROOM_ENERGY).ticks, f.t.clock.Now().ticks);
    }
}

TEST(EnergyHandler, ASecondCopyRemovesItselfAndTheFirstSurvivesSceneLoads) {
    test::ProgressionFixture f;
    EnergyHandler& first = f.LoadRoom(Constants::SPLASH);
    f.LoadRoom(Constants::LIVINGROOM);  // builds another copy, which must go
    // The address is compared, not the contents: code that holds a reference to the first handler
    // can go on using it after the next room has loaded.
    EXPECT_EQ(EnergyHandler::instance, &first);
    EXPECT_EQ(f.t->FindObjectsOfType<EnergyHandler>().size(), 1u);
}
