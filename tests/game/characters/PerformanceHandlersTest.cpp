/*
 * Plays the stage performances of both pets and checks what a press does: ask for a purchase, ask
 * to be woken, or switch the act on or off with its music. The first test drives the table rows
 * through Perform and raises one condition at a time, from locked and asleep to unlocked and
 * awake, so the order of the checks becomes visible. The second calls the named handlers through
 * member pointers and then follows the reward in coins and energy. Time has to pass between
 * presses, since music and rewards arrive after a delay.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "game/frame/AudioManager.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::CharacterController;
using game::Constants;
using test::CharacterFixture;

class PerformanceHandlersTest : public CharacterFixture {
  protected:
    // Hides the fixture's Load and always opens the stage room. The reference belongs to the pet
    // of that load, so the tests fetch it again when they change the experience.
    CharacterController& Load(int xp) {
        LoadRoom(Constants::STAGEROOM, xp);
        return xp >= Constants::GROWNUP_LEVEL_THRESHOLD
                   ? static_cast<CharacterController&>(*game::Character::instance)
                   : *game::CharacterBaby::instance;
    }
    // Reads the open question or notice and also closes it, so the next press starts without a
    // panel. The text is copied before the panel closes, and an empty string means that no panel
    // was open.
    std::string Message() {
        auto& hud = *game::UIButtonHandler::instance;
        std::string text = hud.isPurchaseItemPanelOpen ? hud.purchaseItemPanelTitle->text : "";
        if (hud.isPurchaseItemPanelOpen) hud.OnButton_PurchaseItemOK();
        return text;
    }
    bool Music() { return game::AudioManager::instance->source->isPlaying(); }
};

// Every row on both pets: the purchase question first (even asleep), then "Wake me up", then the toggle
// with its music, its delay and the room music silenced and brought back.
TEST_F(PerformanceHandlersTest, EveryRowChecksPurchaseThenSleepThenTogglesWithItsMusic) {
    engine::Prefs::SetInt(Constants::SOUND, 1);
    for (int xp : {300, 0}) {
        CharacterController& pet = Load(xp);
        const bool grownUp = xp == 300;
        for (const auto& row : CharacterController::PerformancesOf(grownUp ? game::TouchGate::Pet::GrownUp
                                                                           : game::TouchGate::Pet::Baby)) {
            SCOPED_TRACE(std::string(grownUp ? "grown-up " : "baby ") + row.handler);
            const bool forSale = row.purchase != nullptr;
            // An independent list of what is for sale, so a purchase key lost from the table or
            // added to it is noticed. The piano is sold only to the grown-up. Wrapping the names
            // in std::string compares their text instead of their addresses.
            EXPECT_EQ(
                forSale,
                grownUp ? (row.animation == std::string("Piano") || row.animation == std::string("Drum1") ||
                           row.animation == std::string("Dance1"))
                        : (row.animation == std::string("Drum1") || row.animation == std::string("Dance1")));
            // Sleep is set before the purchase check on purpose: a locked row must still ask to be
            // bought, which proves that the purchase comes first.
            engine::Prefs::SetInt(Constants::IS_SLEEPING, 1);
            if (forSale) {
                engine::Prefs::DeleteKey(std::string(row.purchase) + "unlocked");
                ASSERT_TRUE(pet.Perform(row.handler));
                EXPECT_EQ(Message(), "Do you want to buy " +
                                         game::UIButtonHandler::DisplayName(row.purchase) + " for 500");
                // Unlocking the item takes the first condition away, so the next press gets as far
                // as the sleep check.
                engine::Prefs::SetInt(std::string(row.purchase) + "unlocked", 1);
            }
            pet.Perform(row.handler);
            EXPECT_EQ(Message(), "Wake me up");
            engine::Prefs::SetInt(Constants::IS_SLEEPING, 0);
            EXPECT_EQ(pet.CurrentStateName(0), Constants::IDLE);

            // The room music is started and the pet silenced, so what is heard after the press can
            // only be the doing of this row.
            game::AudioManager::instance->PlaySound();
            pet.StopCharacterSound();
            pet.Perform(row.handler);
            t.Frames(1);
            EXPECT_EQ(pet.CurrentStateName(0), row.firesAnimation ? row.animation : Constants::IDLE);
            EXPECT_EQ(Music(), !row.music) << "a row with music of its own silences the room's";
            if (row.music) {
                if (row.musicDelay > 0) {
                    EXPECT_FALSE(pet.audioSource->isPlaying()) << "its music waits";
                }
                // The extra 0.05 seconds carry the check just past the delay. A row without a
                // delay is checked after that margin alone.
                Seconds(row.musicDelay + 0.05f);
                EXPECT_TRUE(pet.audioSource->isPlaying());
                // row.music is a pointer to a member of the clips, so it picks this row's clip out
                // of the audio manager. Comparing pointers proves it is that very clip.
                EXPECT_EQ(pet.audioSource->clip, (game::AudioManager::instance->clips.*row.music).get());
            }
            if (!row.firesAnimation) {
                // The grown-up's piano only plays its tune, again on every press.
                pet.audioSource->Stop();
                pet.Perform(row.handler);
                Seconds(0.2f);
                EXPECT_TRUE(pet.audioSource->isPlaying());
                // This row has no animation to switch off, so the second-press checks below do not
                // apply to it.
                continue;
            }
            pet.Perform(row.handler);
            t.Frames(1);
            EXPECT_EQ(pet.CurrentStateName(0), Constants::IDLE) << "a second press turns it off";
            EXPECT_TRUE(Music());
            if (row.music) {
                EXPECT_FALSE(pet.audioSource->isPlaying());
            }
            Seconds(1.0f);
        }
    }
}

TEST_F(PerformanceHandlersTest, TheNamedHandlersAreTheRowsAndTurningOffEarlyKeepsTheApplause) {
    CharacterController& pet = Load(300);
    // The expected state is written out beside each handler because the names may differ:
    // On_Dance2 plays "SalsaDance".
    const std::pair<void (CharacterController::*)(), const char*> named[] = {
        {&CharacterController::On_Trumpet, "Trumpet"},
        {&CharacterController::On_Harp, "Harp"},
        {&CharacterController::On_Flute, "Flute"},
        {&CharacterController::On_Guitar, "Guitar"},
        {&CharacterController::On_Drum2, "Drum2"},
        {&CharacterController::On_Mixer, "Mixer"},
        {&CharacterController::On_Ukulele, "Ukulele"},
        {&CharacterController::On_Xylophone, "Xylophone"},
        {&CharacterController::On_BluesHarp, "BluesHarp"},
        {&CharacterController::On_Harmonica, "Harmonica"},
        {&CharacterController::On_Violin, "Violin"},
        {&CharacterController::On_Synthesizer, "Synthesizer"},
        {&CharacterController::On_Saxophone, "Saxophone"},
        {&CharacterController::On_Shaker, "Shaker"},
        {&CharacterController::On_Dance2, "SalsaDance"},
    };
    for (const auto& [handler, state] : named) {
        (pet.*handler)();
        t.Frames(1);
        EXPECT_EQ(pet.CurrentStateName(0), state);
        (pet.*handler)();
        t.Frames(1);
        EXPECT_EQ(pet.CurrentStateName(0), Constants::IDLE) << state;
        // A started performance pays its reward later even if it is stopped at once. Waiting here
        // keeps those payments from falling into the next handler or arriving after the coins are
        // set to 0 below.
        Seconds(7.0f);
    }
    engine::Prefs::SetInt(Constants::COINS, 0);
    engine::Prefs::SetFloat(Constants::STAGEROOM_ENERGY, 0);
    pet.On_Guitar();
    Seconds(1.0f);
    pet.On_Guitar();
    // Together with the second before the stop this makes seven seconds from the first press, by
    // which time the 5 coins must have been paid, and paid only once.
    Seconds(6.0f);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), 5)
        << "the hold pays although the guitar stopped early";
    pet.GiveEnergyForInstruments();
    Seconds(2.0f);
    const float energy = engine::Prefs::GetFloat(Constants::STAGEROOM_ENERGY);
    // The saved energy is read two seconds after the call and checked against a range, so the test
    // does not depend on an exact amount.
    EXPECT_GE(energy, 20);
    EXPECT_LE(energy, 38);
}

}  // namespace
