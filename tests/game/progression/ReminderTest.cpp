// The reminder: every 50 to 79 s the grown-up, resting in one of the four home rooms, asks in the
// speech balloon for the need that is almost empty.
#include <gtest/gtest.h>

#include <set>

#include "engine/storage/Prefs.h"
#include "tests/game/progression/ProgressionFixture.h"

using engine::Prefs;
using game::Constants;
using game::DialogueBalloon;
using game::EnergyHandler;

namespace {

// One row of the table below. The defaults describe a grown-up who does ask, so a row names just
// what differs. Values are given by position, which is why a row that changes a late field spells
// out the ones before it.
struct Situation {
    const char* what;
    const char* scene = Constants::KITCHENROOM;
    int points = 300;
    int sleeping = 0;
    bool idle = true;
    float kitchen = 4.9f;
    const char* expected = "I am hungry. Feed me";  // nullptr: the balloon stays closed
};

}  // namespace

// Each row after the first four breaks one condition for asking: the room, the age, being awake,
// resting, or the need itself. The borders are tested tightly: 299 points are still the baby, and
// 4.9 is low while 5.0 is not.
TEST(Reminder, OnlyARestingAwakeGrownUpAtHomeAsksForItsNeeds) {
    const Situation situations[] = {
        {"hungry grown-up in the kitchen"},
        {"in the living room", Constants::LIVINGROOM},
        {"in the bathroom", Constants::BATHROOM},
        {"in the bedroom", Constants::BEDROOM},
        {"in the gym", Constants::GYMROOM, 300, 0, true, 4.9f, nullptr},
        {"in the playground", Constants::PLAYGROUNDROOM, 300, 0, true, 4.9f, nullptr},
        {"on the stage", Constants::STAGEROOM, 300, 0, true, 4.9f, nullptr},
        {"the baby", Constants::KITCHENROOM, 299, 0, true, 4.9f, nullptr},
        {"asleep", Constants::KITCHENROOM, 300, 1, true, 4.9f, nullptr},
        {"busy eating", Constants::KITCHENROOM, 300, 0, false, 4.9f, nullptr},
        {"at 5 the need is not low yet", Constants::KITCHENROOM, 300, 0, true, 5.0f, nullptr},
    };
    for (const Situation& s : situations) {
        SCOPED_TRACE(s.what);
        // A new engine and store for each row, so no balloon or saved value carries over.
        test::ProgressionFixture f;
        Prefs::SetInt(Constants::XP_LEVEL, s.points);
        Prefs::SetInt(Constants::IS_SLEEPING, s.sleeping);
        f.SaveEnergy(Constants::KITCHENROOM_ENERGY, s.kitchen);
        EnergyHandler& energies = f.LoadRoom(s.scene, test::AddGrownUpAndBalloon);
        // Played after loading, because the character exists only then, and one frame before the
        // check.
        if (!s.idle) game::Character::instance->anim->Play(Constants::EAT);
        f.t.Frames(1);
        // Called directly, which spares the test the wait of at least 50 s.
        energies.CheckReminder();
        DialogueBalloon& balloon = *DialogueBalloon::instance;
        if (!s.expected) {
            // The list of needs must be empty too; a closed balloon alone could hide a need that
            // was collected but not spoken.
            EXPECT_TRUE(energies.emptyEnergy.empty());
            EXPECT_FALSE(balloon.isDialogueOpen);
            continue;
        }
        EXPECT_TRUE(balloon.isDialogueOpen);
        EXPECT_EQ(balloon.messageText->text, s.expected);
    }
}

TEST(Reminder, EachLowNeedHasItsSentenceAndOneIsPickedAtRandom) {
    test::ProgressionFixture f;
    Prefs::SetInt(Constants::XP_LEVEL, 1000);
    // All seven energies are low, yet only three sentences are expected: the other needs are never
    // asked for.
    for (const char* name : test::ALL_ENERGIES) f.SaveEnergy(name, 1);
    EnergyHandler& energies = f.LoadRoom(Constants::LIVINGROOM, test::AddGrownUpAndBalloon);
    std::set<std::string> said;
    // With an even choice among three, the chance that 40 draws miss a given sentence is (2/3)^40,
    // about one in ten million.
    for (int i = 0; i < 40; ++i) {
        energies.CheckReminder();
        // The same three in each round, so the list must be rebuilt and not grow from check to
        // check.
        EXPECT_EQ(energies.emptyEnergy,
                  (std::vector<std::string>{"Put me to bed, I am sleepy!", "Take me to toilet",
                                            "I am hungry. Feed me"}));
        DialogueBalloon& balloon = *DialogueBalloon::instance;
        said.insert(balloon.messageText->text);
        f.t.Frames(7 * 10, 0.1f);  // long enough for the balloon to close by itself
    }
    EXPECT_EQ(said, (std::set<std::string>{"Put me to bed, I am sleepy!", "Take me to toilet",
                                           "I am hungry. Feed me"}));
}

TEST(Reminder, TheFirstReminderComesFiftyToSeventyNineSecondsAfterStart) {
    test::ProgressionFixture f;
    Prefs::SetInt(Constants::XP_LEVEL, 300);
    // The one energy saved as low, so the sentence can be foretold despite the random choice.
    f.SaveEnergy(Constants::BATHROOM_ENERGY, 2);
    f.LoadRoom(Constants::BATHROOM, test::AddGrownUpAndBalloon);
    DialogueBalloon& balloon = *DialogueBalloon::instance;
    // The working copy only changes with the timer, so the need stays low without the clock moving.
    f.t.Frames(49 * 10, 0.1f);
    EXPECT_FALSE(balloon.isDialogueOpen);
    // 49 s and 31 s make 80 s, just past the latest moment, 79 s. The check reads the text and not
    // the open flag, as a balloon that opened at 50 s has closed again by now.
    f.t.Frames(31 * 10, 0.1f);
    EXPECT_EQ(balloon.messageText->text, "Take me to toilet");
}
