/*
 * Plays the living room as a baby and as a grown-up: which buttons each sees, when toys are
 * refused, what bubbles and rattle pay, and where the doors lead. Enter loads the room afresh with
 * the given experience, so energy and sleep are saved before it, while coins and experience are
 * noted after it as the base for comparison. Most actions are taps on the screen; handlers are
 * called directly where a tap could not reach the button or would hide what is being tested.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/storage/Prefs.h"
#include "game/rooms/RoomActivity.h"
#include "game/rooms/livingroom/LivingRoom.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

using engine::Prefs;
using game::Constants;
using game::LivingRoom;
using game::RoomActivity;
using test::RoomFixture;

struct LivingRoomTest : RoomFixture {
    // The room is looked up at each call, because every Enter loads the scene again and a kept
    // reference could point to the former one.
    LivingRoom& room() { return *LivingRoom::instance; }
    // The answer is whether the particle system is emitting, not how many bubbles are still to be
    // seen.
    bool BubblesFly() {
        auto* bubbles = room().bubblesParticle->GetComponent<engine::ParticleSystem>();
        return bubbles->isEmitting();
    }
};

TEST_F(LivingRoomTest, EachStageSeesItsToyAndTheFurnitureWindowPutsTheButtonsAside) {
    for (int xp : {BABY, GROWN_UP}) {
        Enter(Constants::LIVINGROOM, xp);
        // Rattle and wardrobe exclude each other: the baby gets the first, the grown-up the
        // second, and the other three buttons are there for both.
        const bool grownUp = xp == GROWN_UP;
        EXPECT_EQ(Shown("buttonRattle"), !grownUp) << xp;
        EXPECT_EQ(Shown("buttonWardrobe"), grownUp) << xp;
        for (const char* button : {"buttonPuzzle", "buttonMiniGames", "buttonColoringBook"})
            EXPECT_TRUE(Shown(button)) << button;

        Tap("furnitureButton");
        EXPECT_TRUE(game::UIButtonHandler::instance->isFurnitureUpgradeWindowOpen);
        // Both toys are listed whatever the stage, since the one that was already hidden must not
        // appear with the window either.
        for (const char* button :
             {"buttonPuzzle", "buttonRattle", "buttonWardrobe", "buttonMiniGames", "buttonColoringBook"})
            EXPECT_FALSE(Shown(button)) << button << " while the window is open";

        Tap("buttonFurnitureBack");
        EXPECT_FALSE(game::UIButtonHandler::instance->isFurnitureUpgradeWindowOpen);
        EXPECT_TRUE(Shown("buttonPuzzle"));
        // Closing the window must bring back the toy of the current stage alone, not every button
        // it had put aside.
        EXPECT_EQ(Shown("buttonRattle"), !grownUp) << xp;
        EXPECT_EQ(Shown("buttonWardrobe"), grownUp) << xp;
    }
}

TEST_F(LivingRoomTest, ToysAreRefusedWhileAsleepOrOnceTheRoomIsFull) {
    struct Case {
        int sleeping;
        float energy;
        const char* message;
    };
    // 95 is the lowest energy that refuses play, and 100 the top of the range.
    const Case cases[] = {
        {1, 50.0f, "Wake me up"},
        {1, 99.0f, "Wake me up"},  // asleep comes first
        {0, 95.0f, "Can't play anymore"},
        {0, 100.0f, "Can't play anymore"},
    };
    for (const Case& c : cases) {
        Prefs::SetInt(Constants::IS_SLEEPING, c.sleeping);
        Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, c.energy);
        Enter(Constants::LIVINGROOM, BABY);
        const int coins = SavedInt(Constants::COINS);
        Tap("buttonRattle");
        EXPECT_EQ(Message(), c.message) << "rattle at " << c.energy;
        CloseMessage();
        if (c.sleeping == 1) {
            EXPECT_FALSE(Shown("CharacterBaby")) << "the sleeping baby is in bed";
            room().OnButton_Bubbles();  // the box went to bed with the baby: only its handler is left
        } else {
            Tap("Bubbles");
        }
        EXPECT_EQ(Message(), c.message) << "bubbles at " << c.energy;
        CloseMessage();
        // Four seconds outlast a full round of bubbles, which has stopped and paid within about
        // three, so a toy started in spite of the message would show in the coins or the energy.
        Seconds(4);
        EXPECT_FALSE(BubblesFly());
        EXPECT_EQ(SavedInt(Constants::COINS), coins);
        EXPECT_FLOAT_EQ(Saved(Constants::LIVINGROOM_ENERGY), c.energy);
    }
    // The grown-up's wardrobe says the same while asleep and stays in the room.
    Prefs::SetInt(Constants::IS_SLEEPING, 1);
    // The wardrobe button is hidden from the baby, so this part needs the grown-up.
    Enter(Constants::LIVINGROOM, GROWN_UP);
    Tap("buttonWardrobe");
    EXPECT_EQ(Message(), "Wake me up");
    EXPECT_EQ(t->scenes().activeSceneName(), Constants::LIVINGROOM);
}

TEST_F(LivingRoomTest, ATapOnTheBubblesBoxBlowsBubblesOnceAndPays) {
    Enter(Constants::LIVINGROOM, BABY);
    const int coins = SavedInt(Constants::COINS);
    const int xp = SavedInt(Constants::XP_LEVEL);
    Tap("Bubbles");
    Seconds(0.6);
    EXPECT_TRUE(BubblesFly());
    Tap("Bubbles");  // while bubbles fly: nothing more
    // About 1.8 s after the first tap the baby is in its blowing state; a second later the bubbles
    // must have stopped and the coins be in.
    Seconds(1.2);
    EXPECT_EQ(game::CharacterBaby::instance->anim->CurrentStateName(0), Constants::BALLONS);
    Seconds(1.0);
    EXPECT_FALSE(BubblesFly());
    EXPECT_EQ(SavedInt(Constants::COINS), coins + RoomActivity::TOY_COINS);
    EXPECT_GE(SavedInt(Constants::XP_LEVEL), xp + 5);
    EXPECT_LE(SavedInt(Constants::XP_LEVEL), xp + 7);
    const float energy = Saved(Constants::LIVINGROOM_ENERGY);
    // These bounds match a start at 50 with 10 to 14 added.
    EXPECT_GE(energy, 60.0f);
    EXPECT_LE(energy, 64.0f);
    // A second payout would come later than the first, so the coins are checked again after a
    // further five seconds.
    Seconds(5);
    EXPECT_EQ(SavedInt(Constants::COINS), coins + RoomActivity::TOY_COINS) << "one payout for two taps";
}

TEST_F(LivingRoomTest, ACuddleThatFillsTheRoomDuringTheBubblesLeavesOnlyTheEnergy) {
    // Half a point under the limit of 95 lets the bubbles start, yet leaves the room easy to fill
    // before they end.
    Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, 94.5f);
    Enter(Constants::LIVINGROOM, BABY);
    const int coins = SavedInt(Constants::COINS);
    const int xp = SavedInt(Constants::XP_LEVEL);
    Tap("Bubbles");
    Seconds(0.6);
    ASSERT_TRUE(BubblesFly()) << "94.5 still plays";
    // A cuddle meanwhile (the baby is busy blowing, so it comes from elsewhere) reaches 95.
    Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, 95.0f);
    Seconds(3);
    // Coins and experience depend on the energy at the end of the play, not at its start. The
    // energy itself is still added: 95 plus at least 10 passes 100 and is capped there.
    EXPECT_EQ(SavedInt(Constants::COINS), coins);
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), xp);
    EXPECT_FLOAT_EQ(Saved(Constants::LIVINGROOM_ENERGY), 100.0f) << "10 to 14 more, capped";
}

TEST_F(LivingRoomTest, TheRattlePlaysOnceAtATimeAndTheLevelPanelsBlockOnlyTheBubbles) {
    Enter(Constants::LIVINGROOM, BABY);
    auto& hud = *game::UIButtonHandler::instance;
    ASSERT_NE(hud.levelCompletedPanel, nullptr);
    hud.levelCompletedPanel->SetActive(true);
    // Calling the handler shows that it refuses by itself, and not merely because the panel
    // catches the finger.
    room().OnButton_Bubbles();
    Seconds(1);
    EXPECT_FALSE(BubblesFly()) << "the level panel is showing";
    hud.levelCompletedPanel->SetActive(false);

    const int coins = SavedInt(Constants::COINS);
    // The experience panel is up only during the call, to show that it does not hold back the
    // rattle.
    hud.xpLevelPanel->SetActive(true);
    room().OnButton_Rattle();
    hud.xpLevelPanel->SetActive(false);
    Seconds(0.2);
    EXPECT_FALSE(Interactable("buttonRattle"));
    EXPECT_EQ(game::CharacterBaby::instance->anim->CurrentStateName(0), Constants::RATTLE);
    room().OnButton_Rattle();  // as a second press would, were the button not off
    Seconds(4);
    EXPECT_TRUE(Interactable("buttonRattle"));
    EXPECT_EQ(SavedInt(Constants::COINS), coins + RoomActivity::TOY_COINS) << "one rattle, one payout";
}

TEST_F(LivingRoomTest, TheEntryButtonsOpenTheirScenes) {
    struct Case {
        const char* button;
        int xp;
        const char* scene;
    };
    const Case cases[] = {
        {"buttonPuzzle", BABY, Constants::PUZZLE},
        {"buttonMiniGames", BABY, Constants::MINIGAMES},
        {"buttonColoringBook", GROWN_UP, Constants::COLORING_BOOK_MAIN_MENU},
        {"buttonWardrobe", GROWN_UP, Constants::WARDROBE},
    };
    for (const Case& c : cases) {
        // The saved scene name is reset in each round, so the check after the loop cannot pass on
        // what an earlier round left.
        Prefs::SetString(Constants::PREVIOUS_LOADED_SCENE, "");
        Enter(Constants::LIVINGROOM, c.xp);
        Tap(c.button);
        // The wait allows up to ten seconds, since a scene may load in the background.
        EXPECT_TRUE(ReachScene(c.scene)) << c.button << " reached " << t->scenes().activeSceneName();
    }
    // This speaks for the last case alone, so the wardrobe has to stay at the end of the table.
    EXPECT_EQ(Prefs::GetString(Constants::PREVIOUS_LOADED_SCENE), Constants::LIVINGROOM)
        << "the wardrobe finds its way back";
}

}  // namespace
