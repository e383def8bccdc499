/*
 * Follows each playground game along its timeline: hula hoop and bought kick pay, while plain kick
 * and rope jump end without reward. A test saves the energy, loads the room, presses a button and
 * then looks shortly before and shortly after each expected change, so a shift in the game's
 * timing fails here. The room, pet and ball belong to the loaded scene, so references to them are
 * taken after Load.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "game/rooms/playground/Ball.h"
#include "game/rooms/playground/PlaygroundRoom.h"
#include "tests/game/rooms/ActivityRoomFixture.h"

namespace {

using game::Constants;
using game::PlaygroundRoom;
using test::ActivityRoomFixture;

using PlaygroundRoomTest = ActivityRoomFixture;

TEST_F(PlaygroundRoomTest, RefusalsAndSilentFullEnergyStartNothing) {
    // At full energy the plain kick and the rope do nothing without a word, while the hoop and the
    // bought kick say why. The kick that is not owned offers its purchase even while the pet
    // sleeps.
    ExpectRefusals(Constants::PLAYGROUNDROOM, Constants::KICK_BALL, Constants::PLAYGROUNDROOM_ENERGY,
                   {
                       {"buttonKick", true, 1, 10, "Wake me up"},
                       {"buttonKick", true, 0, 95, ""},
                       {"buttonRopeJump", true, 1, 10, "Wake me up"},
                       {"buttonRopeJump", true, 0, 99, ""},
                       {"buttonHulaHoop", true, 1, 10, "Wake me up"},
                       {"buttonHulaHoop", true, 0, 95, "Can't play anymore"},
                       {"buttonKickBall", false, 1, 10, "Do you want to buy Kick Ball for 500"},
                       {"buttonKickBall", true, 1, 10, "Wake me up"},
                       {"buttonKickBall", true, 0, 96, "Can't play anymore"},
                   },
                   [] { EXPECT_FALSE(PlaygroundRoom::instance->brokenGlass->activeSelf()); });
}

TEST_F(PlaygroundRoomTest, TheHulaHoopPaysAfterItsSongWithTheRoomMusicSilentMeanwhile) {
    // 94 is the last whole value below the limit of 95, and the hoop's gain carries it to the cap
    // of 100.
    engine::Prefs::SetFloat(Constants::PLAYGROUNDROOM_ENERGY, 94);
    Load(Constants::PLAYGROUNDROOM);
    PlaygroundRoom& room = *PlaygroundRoom::instance;
    // The song's length is read from the clip, so the waits below follow if the sound is replaced.
    const float length = static_cast<float>(game::AudioManager::instance->clips.hulahoop.get()->length());
    const int xp = Xp();
    ASSERT_TRUE(MusicPlaying());
    Press("buttonHulaHoop");
    Seconds(0.5f);
    EXPECT_EQ(PetState(), Constants::HULAHOOP);
    EXPECT_TRUE(room.hulaHoop->activeSelf());
    EXPECT_FALSE(room.ball->activeSelf());
    EXPECT_FALSE(MusicPlaying());
    // This check falls about 0.3 s before the song's end (0.5 + length - 0.8) and the next about
    // 0.3 s after it. Payment and the return of the room music must both happen in between.
    Seconds(length - 0.8f);
    EXPECT_EQ(Coins(), 100);
    Seconds(0.6f);
    EXPECT_EQ(Coins(), 105);
    EXPECT_GE(Xp() - xp, 5);
    EXPECT_LE(Xp() - xp, 7);
    EXPECT_TRUE(MusicPlaying());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(Energy(Constants::PLAYGROUNDROOM_ENERGY), 100);
    EXPECT_TRUE(room.hulaHoop->activeSelf()) << "the hoop stays out";
}

TEST_F(PlaygroundRoomTest, TheKickThroughTheScreenCracksItFromTwoToThreeAndAHalfSecondsAndPays) {
    Buy(Constants::KICK_BALL);
    engine::Prefs::SetFloat(Constants::PLAYGROUNDROOM_ENERGY, 50);
    Load(Constants::PLAYGROUNDROOM);
    PlaygroundRoom& room = *PlaygroundRoom::instance;
    Press("buttonKickBall");  // the click lands on the second of the press's two frames
    EXPECT_EQ(PetState(), Constants::KICK_BALL);
    // The four looks come at about 1.9, 2.1, 3.4 and 3.6 s, one on each side of the crack's
    // appearance at 2 s and its end at 3.5 s.
    Seconds(1.9f);
    EXPECT_FALSE(room.brokenGlass->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(room.brokenGlass->activeSelf());
    Seconds(1.3f);
    EXPECT_TRUE(room.brokenGlass->activeSelf());
    EXPECT_EQ(Coins(), 100);
    Seconds(0.2f);
    EXPECT_FALSE(room.brokenGlass->activeSelf());
    // The coins arrive by the time the glass is whole again; 0.2 s earlier there were still 100.
    EXPECT_EQ(Coins(), 105);
    Seconds(2.0f);
    // From 50 this means 20 to 24 points gained.
    EXPECT_GE(Energy(Constants::PLAYGROUNDROOM_ENERGY), 70);
    EXPECT_LE(Energy(Constants::PLAYGROUNDROOM_ENERGY), 74);
}

TEST_F(PlaygroundRoomTest, ThePlainKickEndsInAFallAndTheRopeInPutAwayPropsAndNeitherPays) {
    engine::Prefs::SetFloat(Constants::PLAYGROUNDROOM_ENERGY, 50);
    Load(Constants::PLAYGROUNDROOM);
    PlaygroundRoom& room = *PlaygroundRoom::instance;
    // The ball has an animator of its own, and its idle state tells that it is back and can be
    // kicked again.
    engine::Animator& ball = *room.ball->GetComponent<engine::Animator>();
    Press("buttonKick");
    EXPECT_NE(ball.CurrentStateName(0), game::Ball::IDLE_STATE);
    Seconds(0.5f);
    EXPECT_EQ(PetState(), Constants::KICK);
    Press("buttonKick");  // the ball is not back: nothing
    Seconds(1.4f);        // 0.5 s, then the kick's length less 0.5 s after the kick began
    EXPECT_EQ(PetState(), Constants::KICK);
    // The fall begins between about 1.9 and 2.2 s after the press. Had the second press restarted
    // the kick, the pet would still be kicking here.
    Seconds(0.3f);
    EXPECT_EQ(PetState(), Constants::HITFALL);
    Seconds(5.0f);
    EXPECT_EQ(PetState(), Constants::IDLE);
    EXPECT_EQ(ball.CurrentStateName(0), game::Ball::IDLE_STATE);

    game::Character& pet = *game::Character::instance;
    Press("buttonRopeJump");
    EXPECT_EQ(PetState(), Constants::ROPE);
    // The length belongs to the state playing now, so it must be read after the press has started
    // the rope jump.
    const float pass = pet.anim->GetCurrentStateInfo(0).length;
    // The rope is put away 0.75 s before five passes end, counted from 0.5 s. With a pass of 1 s
    // that is 4.75 s: this look comes at 4.55 s and the one after the 0.4 s step at 4.95 s.
    Seconds(0.5f + 5 * pass - 0.75f - 0.2f);
    EXPECT_TRUE(pet.rope->activeSelf());
    EXPECT_TRUE(pet.ropeHandleLeft->activeSelf());
    Seconds(0.4f);
    EXPECT_FALSE(pet.rope->activeSelf());
    EXPECT_FALSE(pet.ropeHandleRight->activeSelf());
    Seconds(2.0f);
    // Coins and energy are as they were at the start, after both the kick and the rope jump.
    EXPECT_EQ(Coins(), 100);
    EXPECT_FLOAT_EQ(Energy(Constants::PLAYGROUNDROOM_ENERGY), 50);
}

TEST_F(PlaygroundRoomTest, TheAmbientLoopPlaysOnlyWithSoundOn) {
    for (int sound : {1, 0}) {
        // Sound is saved before Load, because the room decides on its ambient loop as it starts.
        engine::Prefs::SetInt(Constants::SOUND, sound);
        Load(Constants::PLAYGROUNDROOM);
        engine::AudioSource* ambient = PlaygroundRoom::instance->audioSource;
        ASSERT_NE(ambient, nullptr);
        // The clip must be set with sound off too; only playing and looping depend on the setting.
        ASSERT_NE(ambient->clip, nullptr);
        EXPECT_EQ(ambient->isPlaying(), sound == 1);
        EXPECT_EQ(ambient->loop, sound == 1);
    }
}

}  // namespace
