/*
 * Checks the gym's two exercises from refusal through payout to interruption, with the push-ups
 * also having to be bought. Each test writes its preferences first, loads the room, presses
 * buttons and steps time, then looks at the pet's state, the mat, the coins and the energy. The
 * waits are measured against the length of the exercise's sound, so the checks fall just before
 * and just after the moment of payment.
 */
#include <gtest/gtest.h>

#include "game/rooms/gym/GymRoom.h"
#include "tests/game/rooms/ActivityRoomFixture.h"

namespace {

using game::Constants;
using game::GymRoom;
using test::ActivityRoomFixture;

using GymRoomTest = ActivityRoomFixture;

TEST_F(GymRoomTest, RefusalsComeBeforeAnExerciseAndLeaveThePetAsItWas) {
    // Asleep (1) wins over low energy, and 95 is already too full to start. For push-ups that are
    // not owned, the offer to buy comes before both of these.
    ExpectRefusals(Constants::GYMROOM, Constants::PUSHUPS, Constants::GYMROOM_ENERGY,
                   {
                       {"buttonSixPack", true, 1, 10, "Wake me up"},
                       {"buttonSixPack", true, 0, 95, "Can't workout anymore"},
                       {"buttonPushUps", false, 0, 10, "Do you want to buy Pushups for 500"},
                       {"buttonPushUps", false, 1, 99,
                        "Do you want to buy Pushups for 500"},  // the purchase comes first
                       {"buttonPushUps", true, 1, 10, "Wake me up"},
                       {"buttonPushUps", true, 0, 97, "Can't workout anymore"},
                   },
                   [] { EXPECT_FALSE(GymRoom::instance->exerciseMat->activeSelf()); });
}

TEST_F(GymRoomTest, AnExercisePaysNearTheEndOfItsSoundOnlyBelowNinetyFiveAndPutsEverythingBack) {
    struct Case {
        const char* button;
        const char* state;
        float energy;
    };
    // 94 is just under the limit of 95, so the exercise must still run and pay.
    const Case cases[] = {{"buttonSixPack", "SixPack", 60}, {"buttonPushUps", "Pushups", 94}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Buy(Constants::PUSHUPS);
        // Coins are set after Buy and anew for each round, so 100 is the known start for the
        // payout of 5 checked below.
        engine::Prefs::SetInt(Constants::COINS, 100);
        engine::Prefs::SetFloat(Constants::GYMROOM_ENERGY, c.energy);
        Load(Constants::GYMROOM);
        const int xp = Xp();
        auto& clips = game::AudioManager::instance->clips;
        // The state is compared as a std::string, because comparing two char pointers would test
        // addresses and not text.
        const float length = static_cast<float>(
            (c.state == std::string("SixPack") ? clips.sixPack : clips.pushups).get()->length());
        // The waits below are cut from the sound's length; a very short clip would put them before
        // the exercise had properly begun.
        ASSERT_GT(length, 2.0f);
        game::Character& pet = *game::Character::instance;
        Press(c.button);
        Seconds(0.25f);  // black-out, then the mat and the pet at 0.8 of its size
        EXPECT_TRUE(GymRoom::instance->exerciseMat->activeSelf());
        EXPECT_EQ(PetState(), c.state);
        EXPECT_FLOAT_EQ(pet.transform().localScale.x, GymRoom::EXERCISE_SCALE);
        // This stops about 0.65 s before the sound ends (0.25 + length - 0.9). The 0.6 s step
        // further down reaches about 0.05 s before the end, so the payout must fall between the
        // two.
        Seconds(length - 0.9f);
        EXPECT_EQ(PetState(), c.state) << "the exercise lasts as long as its sound";
        EXPECT_EQ(Coins(), 100) << "nothing is paid before the sound is nearly over";
        Seconds(0.6f);
        EXPECT_EQ(Coins(), 105);
        EXPECT_GE(Xp() - xp, 5);
        EXPECT_LE(Xp() - xp, 7);
        Seconds(2.0f);
        // From 60 the range is 95 to 100, as 109 is capped. From 94 both bounds become 100, so the
        // energy must be exactly full.
        EXPECT_GE(Energy(Constants::GYMROOM_ENERGY), std::min(100.0f, c.energy + 35));
        EXPECT_LE(Energy(Constants::GYMROOM_ENERGY), std::min(100.0f, c.energy + 49));
        EXPECT_FALSE(GymRoom::instance->exerciseMat->activeSelf());
        EXPECT_EQ(PetState(), Constants::IDLE);
        EXPECT_FLOAT_EQ(pet.transform().localScale.x, 1.0f);
        EXPECT_FLOAT_EQ(GymRoom::instance->imageFade->color.a, 0.0f);
    }
}

TEST_F(GymRoomTest, ASecondPressEndsTheExerciseWithoutPayAndTheMusicIsLeftAlone) {
    engine::Prefs::SetFloat(Constants::GYMROOM_ENERGY, 20);
    Load(Constants::GYMROOM);
    ASSERT_TRUE(MusicPlaying());
    Press("buttonSixPack");
    Seconds(2.0f);
    EXPECT_TRUE(MusicPlaying());
    Press("buttonSixPack");
    Seconds(1.0f);
    EXPECT_EQ(PetState(), Constants::IDLE);
    EXPECT_FALSE(GymRoom::instance->exerciseMat->activeSelf());
    EXPECT_FLOAT_EQ(game::Character::instance->transform().localScale.x, 1.0f);
    // Ten more seconds give a payout left pending by the stopped exercise time to show up.
    Seconds(10.0f);
    EXPECT_EQ(Coins(), 100);
    EXPECT_FLOAT_EQ(Energy(Constants::GYMROOM_ENERGY), 20);
}

TEST_F(GymRoomTest, BuyingPushUpsLetsTheNextPressStartThem) {
    // 600 less the price of 500 leaves the 100 expected after the purchase.
    engine::Prefs::SetInt(Constants::COINS, 600);
    Load(Constants::GYMROOM);
    EXPECT_TRUE(Object("buttonPushUps")->transform().Find("Lock")->gameObject().activeSelf());
    Press("buttonPushUps");
    Press("purchaseItemPanelYesButton");
    EXPECT_EQ(Coins(), 100);
    // The message is closed before the button is pressed again, and the lock has to be gone by
    // then.
    CloseMessage();
    Seconds(0.5f);
    EXPECT_FALSE(Object("buttonPushUps")->transform().Find("Lock")->gameObject().activeSelf());
    Press("buttonPushUps");
    Seconds(0.3f);
    EXPECT_EQ(PetState(), Constants::PUSHUPS);
}

TEST_F(GymRoomTest, OpeningTheFurnitureWindowEndsTheExerciseAndHidesTheButtons) {
    Load(Constants::GYMROOM);
    Press("buttonSixPack");
    Seconds(1.0f);
    // The same handler opens the window and, on the second call below, closes it again.
    GymRoom::instance->OnButton_FurnitureButton();
    Seconds(1.0f);
    EXPECT_FALSE(GymRoom::instance->exerciseMat->activeSelf());
    EXPECT_FALSE(Object("buttonSixPack")->activeSelf());
    EXPECT_FALSE(Object("buttonPushUps")->activeSelf());
    GymRoom::instance->OnButton_FurnitureButton();
    Seconds(0.5f);
    EXPECT_TRUE(Object("buttonSixPack")->activeSelf());
    EXPECT_EQ(PetState(), Constants::IDLE) << "the pet comes back from the window idle";
    EXPECT_FLOAT_EQ(game::Character::instance->transform().localScale.x, 1.0f);
}

}  // namespace
