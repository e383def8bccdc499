/*
 * Plays performance clips and the fall in whole rooms and checks what follows them on a timer:
 * instruments put away, coins, stage energy, music and head stars. Saved values are written before
 * a room loads, then PlayAnimation starts a clip and Seconds steps the engine to just before or
 * just after an expected moment. Waits based on a clip's length read it from the current state, so
 * it must be taken while the clip still plays. Instruments and props are reached through tables of
 * names and pointers to members.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "game/frame/AudioManager.h"
#include "game/progression/Wallet.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::CharacterController;
using game::Constants;
using test::CharacterFixture;

// The conditional needs one common type, and casting one side to the base lets the baby pointer
// convert too.
CharacterController* Pet(int xp) {
    return xp >= Constants::GROWNUP_LEVEL_THRESHOLD
               ? static_cast<CharacterController*>(game::Character::instance)
               : game::CharacterBaby::instance;
}

TEST_F(CharacterFixture, PerformanceEndsWithApplauseCoinsOnlyBelowNinetyFiveAndStageEnergyAlways) {
    struct Case {
        int xp;
        const char* performance;
        const char* instrument;
        float stageEnergy;
        int coinsPaid;
    };
    // 94 and 95 sit on either side of the limit for pay; at 95 and 99 the energy must still rise
    // to 100.
    const Case cases[] = {
        {300, "Guitar", "guitar", 50, 5},   {300, "Drum1", "drumStick2", 94, 5},
        {300, "Trumpet", "trumpet", 95, 0}, {0, "Xylophone", "xylophone", 60, 5},
        {0, "Harp", "harp", 99, 0},
    };
    for (const Case& c : cases) {
        engine::Prefs::SetFloat(Constants::STAGEROOM_ENERGY, c.stageEnergy);
        engine::Prefs::SetInt(Constants::COINS, 100);
        LoadRoom(Constants::STAGEROOM, c.xp);
        CharacterController* pet = Pet(c.xp);
        // Silences the room first, so that isPlaying at the end of the row speaks of music started
        // afterwards.
        game::AudioManager::instance->StopSound();
        pet->PlayAnimation(c.performance);
        Seconds(1.0f);
        ASSERT_EQ(pet->anim->CurrentStateName(0), c.performance);
        // Begins with the first table entry to have a valid pointer to read through; the loop then
        // swaps in the one whose name matches, so a row's instrument has to be a name from the
        // table.
        engine::GameObject* instrument = pet->*CharacterController::INSTRUMENTS[0].field;
        for (const auto& named : CharacterController::INSTRUMENTS)
            if (std::string(named.name) == c.instrument) instrument = pet->*named.field;
        EXPECT_TRUE(instrument->activeInHierarchy()) << c.performance << ": the clip shows its instrument";
        EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), 100) << "nothing is paid while it plays";

        // 0.3 s after the start, then the clip length less 1 s: the instruments go away; 0.2 s later
        // the applause and the pay.
        const float length = pet->anim->GetCurrentStateInfo(0).length;
        // With a 5 s clip the instruments go at 4.3 s, this wait ends at 4.4 s, the pay comes at
        // 4.5 s and the next wait ends at 4.75 s.
        Seconds(length - 0.6f - 1.0f);
        EXPECT_FALSE(instrument->activeInHierarchy()) << c.performance;
        EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), 100) << "the applause comes 0.2 s later";
        Seconds(0.35f);
        EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), 100 + c.coinsPaid)
            << c.performance << " " << c.stageEnergy;
        Seconds(2.0f);  // the gauge animation lands the energy
        const float energy = engine::Prefs::GetFloat(Constants::STAGEROOM_ENERGY);
        // From 50 the energy must land between 60 and 69; from 94 both bounds are capped at 100.
        EXPECT_GE(energy, std::min(100.0f, c.stageEnergy + 10)) << c.performance;
        EXPECT_LE(energy, std::min(100.0f, c.stageEnergy + 19)) << c.performance;
        EXPECT_TRUE(game::AudioManager::instance->source->isPlaying()) << "the room music comes back";
    }
}

TEST_F(CharacterFixture, EveryPerformanceClipStartsTheHoldAndShowsItsInstrumentsOnlyWhilePlaying) {
    LoadRoom(Constants::STAGEROOM, 300);
    game::Character& pet = *game::Character::instance;
    for (std::string_view name : CharacterController::PERFORMANCES) {
        // Zeroed for each performance: the coins then equal a single payment, and energy 0 is
        // below the limit of 95 that would withhold it.
        engine::Prefs::SetInt(Constants::COINS, 0);
        engine::Prefs::SetFloat(Constants::STAGEROOM_ENERGY, 0);
        pet.PlayAnimation(std::string(name));
        Seconds(0.5f);
        ASSERT_EQ(pet.anim->CurrentStateName(0), name);
        int shown = 0;
        for (const auto& instrument : CharacterController::INSTRUMENTS)
            shown += (pet.*instrument.field)->activeInHierarchy() ? 1 : 0;
        const bool dance = name == Constants::DANCE_1 || name == Constants::DANCE_2;
        EXPECT_EQ(shown > 0, !dance) << name;
        // Ends 0.7 s past the clip length, well after the pay, which comes 0.5 s before that
        // length is up.
        Seconds(pet.anim->GetCurrentStateInfo(0).length + 0.2f);
        EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), CharacterController::PERFORMANCE_COINS) << name;
        for (const auto& instrument : CharacterController::INSTRUMENTS)
            EXPECT_FALSE((pet.*instrument.field)->activeInHierarchy())
                << name << " leaves " << instrument.name;
        EXPECT_EQ(pet.anim->CurrentStateName(0), Constants::IDLE) << name;
    }
}

TEST_F(CharacterFixture, HitAndFallPutsStarsRoundTheHeadAfterTheFall) {
    engine::Prefs::SetInt(Constants::SOUND, 1);
    LoadRoom(Constants::PLAYGROUNDROOM, 300);
    game::Character& pet = *game::Character::instance;
    auto* stars = pet.headStars->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(stars, nullptr);
    EXPECT_FALSE(stars->isPlaying());
    pet.PlayAnimation(Constants::HITFALL);
    // The stars are due at 0.3 + 1.75 = 2.05 s: this wait stops at 1.95 s, the next at 2.15 s.
    Seconds(0.3f + 1.75f - 0.1f);
    EXPECT_FALSE(stars->isPlaying());
    Seconds(0.2f);
    EXPECT_TRUE(stars->isPlaying());
    ASSERT_TRUE(pet.audioSource->clip);
    EXPECT_NE(pet.audioSource->clip->name().find("headStars"), std::string::npos);
    Seconds(0.5f);
    EXPECT_GT(stars->particleCount(), 0);
    EXPECT_EQ(engine::Prefs::GetInt(Constants::COINS), 0) << "a fall pays nothing";
}

TEST_F(CharacterFixture, InstrumentsAndPropsAreAwayWhenTheRoomStartsButTheBagStaysInTheGym) {
    struct Case {
        const char* room;
        int xp;
        bool bagOut;
    };
    for (const Case c : {Case{Constants::LIVINGROOM, 300, false}, Case{Constants::GYMROOM, 300, true},
                         Case{Constants::LIVINGROOM, 0, false}}) {
        LoadRoom(c.room, c.xp);
        CharacterController* pet = Pet(c.xp);
        for (const auto& instrument : CharacterController::INSTRUMENTS) {
            ASSERT_NE(pet->*instrument.field, nullptr) << instrument.name;
            // activeSelf reads the object's own switch, so an instrument hidden merely by its
            // parent would fail.
            EXPECT_FALSE((pet->*instrument.field)->activeSelf()) << c.room << " " << instrument.name;
        }
        for (const auto& prop : CharacterController::PROPS) {
            ASSERT_NE(pet->*prop.field, nullptr) << prop.name;
            // Comparing pointers to members picks out the bag whatever its name in the table; the
            // other props must be away in the gym too.
            const bool out = prop.field == &CharacterController::punchingBag && c.bagOut;
            EXPECT_EQ((pet->*prop.field)->activeSelf(), out) << c.room << " " << prop.name;
        }
    }
}

}  // namespace
