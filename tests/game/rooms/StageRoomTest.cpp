/*
 * Plays the stage room through its buttons and checks refusals, pay, pet position and the screens
 * it opens. The show tests save a purchase and an energy value first and load the scene after
 * that, then alternate presses with waits measured against the music clip. Objects are reached
 * through the singletons, so a load has to come before they are read.
 */
#include <gtest/gtest.h>

#include "game/rooms/stage/StageRoom.h"
#include "tests/game/rooms/ActivityRoomFixture.h"

namespace {

using game::Constants;
using game::StageRoom;
using test::ActivityRoomFixture;

using StageRoomTest = ActivityRoomFixture;

// The first two rows differ only in the flag, and the message turns from a purchase offer into a
// wake request, so the offer takes precedence. The dance rows carry false too but get no offer.
TEST_F(StageRoomTest, RefusalsComeBeforeAShow) {
    ExpectRefusals(Constants::STAGEROOM, Constants::PIANO, Constants::STAGEROOM_ENERGY,
                   {
                       {"buttonInstrument", false, 1, 10, "Do you want to buy Piano for 500"},
                       {"buttonInstrument", true, 1, 10, "Wake me up"},
                       {"buttonInstrument", true, 0, 95, "Can't play piano anymore"},
                       {"buttonDance", false, 1, 10, "Wake me up"},
                       {"buttonDance", false, 0, 98, "Can't dance anymore"},
                   },
                   [] { EXPECT_FALSE(StageRoom::instance->piano->activeSelf()); });
}

TEST_F(StageRoomTest, AShowPaysNearTheEndOfItsMusicAndPutsThePetBack) {
    struct Case {
        const char* button;
        const char* state;
        bool atThePiano;
    };
    for (const Case& c :
         {Case{"buttonInstrument", "Piano", true}, Case{"buttonDance", "SalsaDance", false}}) {
        SCOPED_TRACE(c.button);
        // Energy goes back to 20 on each pass because the show before it has raised the saved
        // value.
        Buy(Constants::PIANO);
        engine::Prefs::SetFloat(Constants::STAGEROOM_ENERGY, 20);
        Load(Constants::STAGEROOM);
        StageRoom& stage = *StageRoom::instance;
        game::Character& pet = *game::Character::instance;
        // A copy, so it still holds the place from before the show once the pet has moved to the
        // seat.
        const engine::Vector3 start = pet.transform().localPosition;
        auto& clips = game::AudioManager::instance->clips;
        const float length = static_cast<float>((c.atThePiano ? clips.piano : clips.dance2).get()->length());
        Press(c.button);
        Seconds(0.3f);
        EXPECT_EQ(PetState(), c.state);
        EXPECT_EQ(stage.piano->activeSelf(), c.atThePiano);
        EXPECT_EQ(pet.transform().localPosition.x, c.atThePiano ? StageRoom::PIANO_SEAT.x : start.x);
        EXPECT_TRUE(MusicPlaying()) << "the stage leaves the room music on";
        // With the 0.3 s above, the baseline is read 0.7 s before the clip's end. The next wait
        // stops 0.1 s before it, so the pay must fall between the two.
        Seconds(length - 1.0f);
        const int coins = Coins();  // the performance's own applause has paid by now
        const int xp = Xp();
        Seconds(0.6f);
        EXPECT_EQ(Coins(), coins + 5);
        EXPECT_GE(Xp() - xp, 5);
        EXPECT_LE(Xp() - xp, 7);
        Seconds(1.0f);
        EXPECT_FALSE(stage.piano->activeSelf());
        EXPECT_EQ(PetState(), Constants::IDLE);
        EXPECT_EQ(pet.transform().localPosition.x, start.x);
        EXPECT_GE(Energy(Constants::STAGEROOM_ENERGY), 20 + 35);
        EXPECT_FLOAT_EQ(stage.imageFade->color.a, 0.0f);
    }
}

TEST_F(StageRoomTest, ASecondPressEndsThePianoShowWithoutTheShowsPay) {
    Buy(Constants::PIANO);
    engine::Prefs::SetFloat(Constants::STAGEROOM_ENERGY, 20);
    Load(Constants::STAGEROOM);
    const engine::Vector3 start = game::Character::instance->transform().localPosition;
    Press("buttonInstrument");
    Seconds(1.0f);
    Press("buttonInstrument");
    Seconds(1.0f);
    EXPECT_EQ(PetState(), Constants::IDLE);
    EXPECT_FALSE(StageRoom::instance->piano->activeSelf());
    EXPECT_EQ(game::Character::instance->transform().localPosition.x, start.x);
    // Long enough to catch a pay still pending from the stopped show, which would add 5 and give
    // 110.
    Seconds(20.0f);
    EXPECT_EQ(Coins(), 105) << "only the performance's own applause pays";
}

TEST_F(StageRoomTest, ThePickerReachesEveryPerformanceAndShowsWhatIsForSale) {
    Load(Constants::STAGEROOM);
    Press("buttonInstruments");
    Seconds(0.5f);
    ASSERT_TRUE(StageRoom::instance->instrumentPicker->activeSelf());
    for (const char* locked : {"buttonDrum1", "buttonDance1", "buttonPiano"})
        EXPECT_TRUE(Object(locked)->transform().Find("Lock")->gameObject().activeSelf()) << locked;
    EXPECT_EQ(Object("buttonTrumpet")->transform().Find("Lock"), nullptr);
    Press("buttonTrumpet");
    EXPECT_EQ(PetState(), Constants::TRUMPET);
    EXPECT_FALSE(StageRoom::instance->instrumentPicker->activeSelf());
    // Choosing the trumpet closed the picker, so it has to be opened again for the drum.
    Press("buttonInstruments");
    Seconds(0.5f);
    Press("buttonDrum1");
    EXPECT_EQ(Message(), "Do you want to buy Drum1 for 500");
}

TEST_F(StageRoomTest, TheWardrobeButtonShowsForTheGrownUpOnlyAndTakesItToTheWardrobe) {
    Load(Constants::STAGEROOM, 0);
    EXPECT_FALSE(StageRoom::instance->buttonWardrobe->activeSelf());
    // The hidden button can't be pressed, so the handler is called directly to show that it
    // refuses a baby by itself.
    StageRoom::instance->OnButton_Wardrobe();
    Seconds(0.2f);
    EXPECT_EQ(t->scenes().activeSceneName(), Constants::STAGEROOM) << "a baby stays";
    // An empty scene under this name gives the button somewhere to go.
    t->scenes().Register(Constants::WARDROBE, [](engine::Scene&) {});
    Load(Constants::STAGEROOM);
    Press("buttonWardrobe");
    Seconds(0.2f);
    EXPECT_EQ(t->scenes().activeSceneName(), Constants::WARDROBE);
    EXPECT_EQ(engine::Prefs::GetString(Constants::PREVIOUS_LOADED_SCENE), Constants::STAGEROOM);
}

}  // namespace
