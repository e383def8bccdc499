/*
 * Puts the pet to bed and wakes it, and checks what sleep pays, what it blocks and how it survives
 * a scene change or a restart. The saved sleeping flag ties these together: the switch writes it,
 * and entering the bedroom with it set brings back the darkness, the particles and the sleeping
 * pose. While the pet sleeps in the bedroom, a tick every 7 s adds energy, and every other tick
 * adds a point. The wardrobe and the fireplace are tested on their own.
 */
#include <gtest/gtest.h>

#include "engine/animation/SpriteAnimation.h"
#include "engine/storage/Prefs.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/rooms/bedroom/BedRoom.h"
#include "game/rooms/bedroom/Fireplace.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

using engine::Prefs;
using game::BedRoom;
using game::Constants;
using test::RoomFixture;

struct BedRoomTest : RoomFixture {
    BedRoom& room() { return *BedRoom::instance; }
    float Darkness() { return room().dark->color.a; }
    // Picks the pet by the saved points, with 300 as the border, and reads its animator, so the
    // pose is checked apart from the saved flag.
    bool PetSleeps() {
        const bool grownUp = SavedInt(Constants::XP_LEVEL) >= 300;
        const auto* pet = grownUp ? static_cast<game::CharacterController*>(game::Character::instance)
                                  : static_cast<game::CharacterController*>(game::CharacterBaby::instance);
        return pet->anim->GetBool(Constants::SLEEP);
    }
};

TEST_F(BedRoomTest, TheSwitchPutsEitherPetToSleepAndTenSecondsPayEnergyAndOnePoint) {
    for (int xp : {BABY, GROWN_UP}) {
        // Reset for each pet, because the round before has already raised the saved energy.
        Prefs::SetFloat(Constants::BEDROOM_ENERGY, 50);
        Enter(Constants::BEDROOM, xp);
        EXPECT_FLOAT_EQ(Darkness(), 0.0f);
        const engine::Color night = room().dark->color;
        // The night tint is there even while the overlay is fully transparent, so only its alpha
        // has to show in the fade.
        EXPECT_NEAR(night.g * 255.0f, 19.0f, 0.01f);
        EXPECT_NEAR(night.b * 255.0f, 38.0f, 0.01f);

        Tap("buttonSleep");
        EXPECT_EQ(SavedInt(Constants::IS_SLEEPING), 1);
        EXPECT_TRUE(PetSleeps()) << xp;
        EXPECT_TRUE(room().ZZZParticles->isEmitting());
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Darkness(), 0.5f) << "faded in over half a second";
        // Makes 10 s of sleep with the 0.6 s above: past the tick at 7 s and short of the one at
        // 14 s, so exactly one tick pays, worth 2 to 3 energy.
        Seconds(9.4);
        Tap("buttonSleep");
        EXPECT_EQ(SavedInt(Constants::IS_SLEEPING), 0);
        EXPECT_FALSE(PetSleeps());
        EXPECT_FALSE(room().ZZZParticles->isEmitting());
        EXPECT_EQ(SavedInt(Constants::XP_LEVEL), xp + 1) << "one point at 7 s";
        const float energy = Saved(Constants::BEDROOM_ENERGY);
        EXPECT_GE(energy, 52.0f) << xp;
        EXPECT_LE(energy, 53.0f) << xp;
        Seconds(0.6);
        EXPECT_FLOAT_EQ(Darkness(), 0.0f);
        Seconds(10);
        EXPECT_EQ(SavedInt(Constants::XP_LEVEL), xp + 1) << "awake, the ticks stopped";
    }
}

TEST_F(BedRoomTest, ComingBackAsleepRestoresTheNightAndPaysAPointOnTheFirstTick) {
    // Set before entering, so the room has to restore the night from the store without a tap on
    // the switch.
    Prefs::SetInt(Constants::IS_SLEEPING, 1);
    Prefs::SetFloat(Constants::BEDROOM_ENERGY, 50);
    Enter(Constants::BEDROOM, GROWN_UP);
    EXPECT_FLOAT_EQ(Darkness(), 0.5f) << "at once";
    EXPECT_TRUE(room().isSleep);
    EXPECT_TRUE(room().ZZZParticles->isEmitting());
    EXPECT_TRUE(PetSleeps());
    EXPECT_GT(room().bedFront->sortingOrder, game::CHARACTER_SORTING_ORDER) << "tucked in under the quilt";
    // The extra 0.1 s puts each check just behind a tick: at 7 s a point, at 14 s none, at 21 s
    // the second.
    Seconds(7.1);
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), GROWN_UP + 1);
    Seconds(7);
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), GROWN_UP + 1) << "every other tick";
    Seconds(7);
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), GROWN_UP + 2);
    // Three ticks of 2 to 3 energy each lift 50 to between 56 and 59, so energy comes with every
    // tick, also the one without a point.
    const float energy = Saved(Constants::BEDROOM_ENERGY);
    EXPECT_GE(energy, 56.0f);
    EXPECT_LE(energy, 59.0f);

    // Leaving asleep ends the ticks and keeps the flag; elsewhere the pet is in bed and wants waking.
    Enter(Constants::LIVINGROOM);
    EXPECT_EQ(SavedInt(Constants::IS_SLEEPING), 1);
    EXPECT_FALSE(Shown("Character"));
    Tap("buttonFart");
    EXPECT_EQ(Message(), "Wake me up");
    // Had the ticks gone on, this wait would cover the one at 28 s, which pays no point, and the
    // one at 35 s, which does.
    Seconds(15);
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), GROWN_UP + 2);
}

TEST_F(BedRoomTest, SleepOutlivesARestart) {
    Enter(Constants::BEDROOM, BABY);
    Tap("buttonSleep");
    Restart();
    EXPECT_EQ(SavedInt(Constants::IS_SLEEPING), 1);
    Enter(Constants::BEDROOM);
    EXPECT_TRUE(room().isSleep);
    EXPECT_FLOAT_EQ(Darkness(), 0.5f);
    EXPECT_TRUE(PetSleeps());
}

TEST_F(BedRoomTest, TheWardrobeIsTheGrownUpsAndRefusesWhileAsleep) {
    Enter(Constants::BEDROOM, BABY);
    EXPECT_FALSE(Shown("buttonWardrobe"));

    Enter(Constants::BEDROOM, GROWN_UP);
    EXPECT_TRUE(Shown("buttonWardrobe"));
    Tap("furnitureButton");
    EXPECT_FALSE(Shown("buttonWardrobe")) << "the furniture window is open";
    // Called directly and not tapped, so it is the method's own check that is tested, whatever the
    // window does with touches.
    room().OnButton_Sleep();  // the switch ignores the room under the window
    EXPECT_FALSE(room().isSleep);
    Tap("buttonFurnitureBack");
    EXPECT_TRUE(Shown("buttonWardrobe"));

    game::UIButtonHandler::instance->levelCompletedPanel->SetActive(true);
    room().OnButton_Sleep();
    EXPECT_FALSE(room().isSleep) << "nor while a level panel shows";
    // Must be hidden again, or the switch would go on refusing in the steps below.
    game::UIButtonHandler::instance->levelCompletedPanel->SetActive(false);

    Tap("buttonSleep");
    Tap("buttonWardrobe");
    EXPECT_EQ(Message(), "Wake me up");
    CloseMessage();
    Tap("buttonSleep");
    Tap("buttonWardrobe");
    EXPECT_TRUE(ReachScene(Constants::WARDROBE));
    EXPECT_EQ(Prefs::GetString(Constants::PREVIOUS_LOADED_SCENE), Constants::BEDROOM);
}

TEST_F(BedRoomTest, TheFireplaceGoesOutAndLightsAgainFromItsFirstFrame) {
    Enter(Constants::BEDROOM, BABY);
    auto& fireplace = *Object("Fireplace")->GetComponent<game::Fireplace>();
    ASSERT_TRUE(fireplace.isFireOn);
    EXPECT_TRUE(fireplace.fire->activeSelf());
    // Lets the flames move past their first frame; otherwise the check after relighting couldn't
    // tell a restart from an animation that never ran.
    Seconds(0.3);
    auto& flames = *fireplace.fire->GetComponent<engine::SpriteAnimation>();
    EXPECT_GT(flames.currentFrame(), 0) << "the flames flicker";

    Tap("Fireplace");
    EXPECT_FALSE(fireplace.isFireOn);
    EXPECT_FALSE(fireplace.fire->activeSelf());
    EXPECT_EQ(fireplace.wood->sprite, fireplace.spriteFreshWood);

    Tap("Fireplace");
    EXPECT_TRUE(fireplace.isFireOn);
    EXPECT_TRUE(fireplace.fire->activeSelf());
    EXPECT_EQ(fireplace.wood->sprite, fireplace.spriteBurntWood);
    // Frame 1 is accepted too, as the animation may already have moved on a step by the time the
    // tap is over.
    EXPECT_LE(flames.currentFrame(), 1) << "from the beginning";
}

}  // namespace
