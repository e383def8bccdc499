// Talk-back: the microphone button, its permission, and the pet saying the recording back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "game/characters/CharacterBaby.h"
#include "tests/game/ui/TalkBackFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using engine::PermissionAnswer;
using engine::Prefs;
using game::Constants;
using game::MicrophoneButton;
using game::UIButtonHandler;
using game::VoiceRecording;

namespace {

// Whole-number division, and exact: 44100 / 60 = 735 samples for a frame. That lets the tests
// count recorded samples in frames, so 120 frames must give 88200 samples with no remainder lost.
constexpr size_t SAMPLES_PER_FRAME = 44100 / 60;

// Each row sets the stored permission and the answer the system will give, then makes one tap. The
// request count separates the first two rows: both end up recording, but only the second may have
// asked.
TEST(TalkBackPermission, AskedWhenMissingAndTheTapGoesOnOnceGrantedDeniedShowsTheMessage) {
    enum class Then { Records, Refused };
    struct Case {
        const char* name;
        bool granted;
        PermissionAnswer answer;
        size_t requests;
        Then then;
    };
    const Case cases[] = {
        {"already granted", true, PermissionAnswer::Grant, 0, Then::Records},
        {"granted when asked", false, PermissionAnswer::Grant, 1, Then::Records},
        {"denied when asked", false, PermissionAnswer::Deny, 1, Then::Refused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TalkRoom room;
        room.permissions->SetGranted(Constants::PERMISSION_RECORD_AUDIO, c.granted);
        room.permissions->SetAnswer(c.answer);
        room.Open();
        room.Tap();
        room.Frames(2);  // the answer arrives with the services' pump and is acted on the next frame
        // A tap with the permission already granted must not ask, so the count stays 0 there and
        // is 1 in the two other rows.
        EXPECT_EQ(room.permissions->Requests().size(), c.requests);
        const bool records = c.then == Then::Records;
        EXPECT_EQ(room.voice().isRecording, records);
        EXPECT_EQ(room.hud().isMicrophoneEnabled, records);
        // The refusal is shown in the purchase panel, so that panel's flag is the exact opposite
        // of the recording flag in all three rows.
        EXPECT_EQ(room.hud().isPurchaseItemPanelOpen, !records);
        if (!records) {
            EXPECT_EQ(room.title(), MicrophoneButton::PERMISSION_DENIED);
            EXPECT_EQ(room.PetState(), Constants::IDLE);
        }
    }
}

// A first refusal is not remembered for good: the second tap sends a second request. The second
// half holds the answer back and then gives it from another thread, to show that only a later
// frame starts the recording.
TEST(TalkBackPermission, ALaterTapAsksAgainAndAnAnswerFromAnotherThreadWaitsForTheFrame) {
    test::TalkRoom room;
    room.permissions->SetGranted(Constants::PERMISSION_RECORD_AUDIO, false);
    room.permissions->SetAnswer(PermissionAnswer::Deny);
    room.Open();
    room.Tap();
    room.Frames(2);
    ASSERT_EQ(room.title(), MicrophoneButton::PERMISSION_DENIED);
    // Dismisses the refusal message, so the second tap starts from a HUD with no panel open.
    room.hud().OnButton_PurchaseItemOK();

    // With this setting the request is made but stays unanswered until AnswerPending is called, so
    // two frames pass without a recording.
    room.permissions->SetAnswer(PermissionAnswer::Later);
    room.Tap();
    room.Frames(2);
    EXPECT_EQ(room.permissions->Requests().size(), 2u);
    EXPECT_FALSE(room.voice().isRecording);
    // The thread is joined at once, so the answer really comes from another thread while the room
    // is never touched by two threads together.
    std::thread system([&room] { room.permissions->AnswerPending(true); });
    system.join();
    EXPECT_FALSE(room.voice().isRecording);  // not before the frame thread acts on it
    room.Frames(2);
    EXPECT_TRUE(room.voice().isRecording);
    EXPECT_EQ(room.PetState(), Constants::LISTEN);
}

// One full round on a fixed timeline: 120 frames of speech, a silence of about 30 frames, then
// about 91 frames of talking. The frame counts below sit just before and just after each change,
// so a shift in timing of a few frames fails the test.
TEST(TalkBack, TwoSecondsSpokenComeBackHalfASecondLaterAtTheHighPitchWhileThePetTalks) {
    test::TalkRoom room;
    room.Open();
    room.Tap();
    EXPECT_TRUE(room.voice().isRecording);
    EXPECT_TRUE(room.ButtonListening());
    room.Frames(120);  // two seconds of speech
    EXPECT_EQ(room.PetState(), Constants::LISTEN);
    room.Tap();
    EXPECT_FALSE(room.voice().isRecording);
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    EXPECT_FALSE(room.ButtonListening());

    // The cut clip holds exactly what was heard, from its start.
    const auto clip = room.voice().voiceAudioClip;
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), VoiceRecording::CLIP_NAME);
    // 120 frames x 735 samples = 88200. The long recording buffer must have been cut down to this
    // length.
    EXPECT_EQ(clip->sampleCount(), 120 * SAMPLES_PER_FRAME);
    const auto heard = clip->data();
    const auto said = test::ScriptedVoice();
    const auto spoken = said->data();
    // The first sample, one a little further in and the last of the first second: a clip cut from
    // the wrong offset would differ from the script here.
    for (size_t i : {size_t{0}, size_t{1000}, size_t{44099}}) EXPECT_FLOAT_EQ(heard[i], spoken[i]) << i;

    room.Frames(29);  // just under half a second
    EXPECT_FALSE(room.voice().isPlaying);
    EXPECT_FALSE(room.PetVoice());
    // 29 frames are 0.483 s and 31 are 0.517 s, so the half second of silence ends between the two
    // checks.
    room.Frames(2);
    EXPECT_TRUE(room.voice().isPlaying);
    EXPECT_EQ(room.PetState(), Constants::TALK);
    const auto voice = room.PetVoice();
    ASSERT_TRUE(voice);
    EXPECT_FLOAT_EQ(voice->settings.pitch, VoiceRecording::VOICE_PITCH);

    // Talking lasts 2 s x 0.58 + 0.35 = 1.51 s.
    room.Frames(88);
    // Playback began one of the last two frames ago, so about 1.48 s have passed here, just under
    // 1.51 s. The four frames that follow bring it to about 1.55 s, past the end.
    EXPECT_TRUE(room.voice().isPlaying);
    room.Frames(4);
    EXPECT_FALSE(room.voice().isPlaying);
    EXPECT_EQ(room.PetState(), Constants::IDLE);
    EXPECT_FALSE(room.PetVoice());
    EXPECT_FALSE(room.voice().voiceAudioClip) << "the recording is dropped after playback";
    EXPECT_FALSE(room.voice().voiceAudioSource->clip);
    // The source goes back to its normal pitch as well as losing its clip, so nothing of the high
    // voice is left on it.
    EXPECT_FLOAT_EQ(room.voice().voiceAudioSource->pitch, 1.0f);
}

// Covers the recording that reaches its limit without a second tap. The stop comes from the
// recorder and not from the button, which is why the HUD's flag is still on afterwards.
TEST(TalkBack, ThirtySecondsStopByThemselvesKeepTheWholeRingAndLeaveTheToggleOn) {
    test::TalkRoom room;
    room.Open();
    room.Tap();
    room.Seconds(30.05f);
    EXPECT_FALSE(room.voice().isRecording);
    ASSERT_TRUE(room.voice().voiceAudioClip);
    // The limit is 30 x 44100 = 1323000 samples. Time past it overwrites the oldest part and does
    // not make the clip longer.
    EXPECT_EQ(room.voice().voiceAudioClip->sampleCount(), 30u * 44100u);
    // One frame past the wrap: the oldest sample still in the ring comes first, the newest last.
    const auto said = test::ScriptedVoice();
    const auto heard = room.voice().voiceAudioClip->data();
    // One extra frame has overwritten slots 0 to 734, so the oldest sample left is at 735 and the
    // newest at 734. The cut must start there and go round the end of the ring; a plain copy from
    // slot 0 would put the newest frame first.
    EXPECT_FLOAT_EQ(heard.front(), said->data()[SAMPLES_PER_FRAME]);
    EXPECT_FLOAT_EQ(heard.back(), said->data()[SAMPLES_PER_FRAME - 1]);
    EXPECT_TRUE(room.hud().isMicrophoneEnabled);
    room.Seconds(0.6f);
    EXPECT_TRUE(room.voice().isPlaying);

    // The toggle still refuses rooms until a tap finds no recording and clears it.
    room.Seconds(30.0f * 0.58f + 0.4f);
    // Talking takes 30 x 0.58 + 0.35 = 17.75 s and the wait is 17.8 s, on top of the part already
    // played.
    EXPECT_FALSE(room.voice().isPlaying);
    room.hud().OnButton_LoadLevel(Constants::KITCHENROOM);
    room.Frames(2);
    EXPECT_EQ(room.t->scenes().activeSceneName(), Constants::LIVINGROOM);
    // This tap only switches the stale toggle off. It must not begin a new recording, so both
    // flags are false after it.
    room.Tap();
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    EXPECT_FALSE(room.voice().isRecording);
}

// Run once with music on and once with it off. Both runs must be silent while the pet listens;
// only the first may have music again at the end.
TEST(TalkBack, TheMusicPausesWhileThePetListensAndComesBackOnlyIfItIsOn) {
    for (const int music : {1, 0}) {
        SCOPED_TRACE("music " + std::to_string(music));
        test::TalkRoom room;
        // Written before the room opens, so the scene starts with this setting already in place.
        Prefs::SetInt(Constants::MUSIC, music);
        room.Open();
        ASSERT_TRUE(game::AudioManager::instance);
        engine::AudioSource& background = *game::AudioManager::instance->source;
        game::AudioManager::instance->PlaySound();
        room.Tap();
        room.Frames(1);
        EXPECT_FALSE(background.isPlaying());
        // Longer than the second during which a repeated tap on the toggle is ignored; a shorter
        // wait would leave the recording running.
        room.Seconds(1.2f);
        room.Tap();
        // About 1.2 s of speech needs 0.5 s of silence plus 1.2 x 0.58 + 0.35 = 1.05 s of talking,
        // so 2 s covers the whole playback.
        room.Seconds(2.0f);
        ASSERT_FALSE(room.voice().isPlaying);
        EXPECT_EQ(background.isPlaying(), music == 1);
    }
}

// Start and stop are called directly with no frame between them, so no sound has been heard. The
// one-second wait is longer than the usual half second before playback, so a wrongly scheduled
// reply would show up.
TEST(TalkBack, AStopBeforeAnySampleSaysNothing) {
    test::TalkRoom room;
    room.Open();
    ASSERT_TRUE(room.voice().StartRecording());
    room.voice().StopRecording();
    room.Seconds(1.0f);
    EXPECT_FALSE(room.voice().isPlaying);
    EXPECT_FALSE(room.PetVoice());
    EXPECT_EQ(room.PetState(), Constants::IDLE);
}

// Presses the four kinds of button in a row and then runs three frames, so that a scene change put
// off to a later frame would be noticed too. The recording itself must survive all of them.
TEST(TalkBack, WhileTheMicrophoneIsOnRoomsSettingsFurnitureAndPotionsDoNothing) {
    test::TalkRoom room;
    room.Open(Constants::KITCHENROOM);  // the kitchen has the potion cabinet
    room.Tap();
    ASSERT_TRUE(room.hud().isMicrophoneEnabled);
    room.hud().OnButton_Settings();
    room.hud().OnButton_FurnitureUpgrade();
    room.hud().OnButton_PotionCabinet();
    room.hud().OnButton_LoadLevel(Constants::LIVINGROOM);
    room.Frames(3);
    EXPECT_FALSE(room.hud().isSettingsOpen);
    EXPECT_FALSE(room.hud().isFurnitureUpgradeWindowOpen);
    EXPECT_FALSE(room.hud().isPotionCabinetOpen);
    EXPECT_EQ(room.t->scenes().activeSceneName(), Constants::KITCHENROOM);
    EXPECT_TRUE(room.voice().isRecording);
}

// The first part covers refusals that show a message, the second those that stay silent. The last
// lines show that the tap works once nothing stands in its way.
TEST(TalkBack, TheBabyAndASleepingPetAnswerTheBusyPetAndOpenPanelsIgnoreTheTap) {
    struct Case {
        const char* name;
        int xp;
        int sleeping;
        const char* message;  // null: ignored without a message
    };
    // The third row fixes the order of the checks: a baby that is also asleep gets the sleeping
    // message, so sleep is looked at before age.
    const Case cases[] = {
        {"baby", 0, 0, MicrophoneButton::STILL_A_BABY.c_str()},
        {"asleep", 300, 1, UIButtonHandler::WAKE_ME_UP.c_str()},
        {"asleep baby", 0, 1, UIButtonHandler::WAKE_ME_UP.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TalkRoom room(c.xp);
        Prefs::SetInt(Constants::IS_SLEEPING, c.sleeping);
        room.Open();
        room.Tap();
        room.Frames(1);
        EXPECT_EQ(room.title(), c.message);
        EXPECT_FALSE(room.voice().isRecording);
        EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    }

    test::TalkRoom room;
    room.Load(Constants::LIVINGROOM);
    room.Tap();  // within a second of the scene's start
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    room.Seconds(1.1f);
    // Gives the pet an animation to be busy with. The three seconds after the refused tap let it
    // finish, so that the next refusal is due to the settings alone.
    game::Character::instance->PlayAnimation(Constants::FART);
    room.Frames(2);
    room.Tap();  // the pet is busy
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    room.Seconds(3.0f);
    room.hud().OnButton_Settings();
    room.Tap();  // settings are open
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    EXPECT_FALSE(room.hud().isPurchaseItemPanelOpen);
    // The same button closes the settings again, which removes the last obstacle before the tap
    // that must succeed.
    room.hud().OnButton_Settings();
    room.Tap();
    EXPECT_TRUE(room.hud().isMicrophoneEnabled);
    // Without the guard this second tap would stop the recording that the first one has just
    // started.
    room.Tap();  // within a second of the toggle
    EXPECT_TRUE(room.voice().isRecording);
}

// PlaySound and AbortAll run with no frame between them, so the order to talk has been given but
// not yet acted on. The abort must take that order back too, or the pet would start talking in the
// next frame.
TEST(TalkBack, AnAbortInTheFrameThePetWasToldToTalkStillLeavesItIdle) {
    test::TalkRoom room;
    room.Open();
    room.Tap();
    room.Frames(30);
    room.voice().StopRecording();
    room.voice().PlaySound();
    room.voice().AbortAll();
    room.Seconds(1.0f);
    EXPECT_EQ(room.PetState(), Constants::IDLE);
    EXPECT_FALSE(room.voice().isPlaying);
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
}

TEST(TalkBack, ATapWhilePlayingIsIgnored) {
    test::TalkRoom room;
    room.Open();
    room.Tap();
    room.Seconds(1.5f);
    room.Tap();
    // 0.6 s is just past the half second of silence, and 1.5 s of speech play for 1.5 x 0.58 +
    // 0.35 = 1.22 s, so the next tap falls well inside playback.
    room.Seconds(0.6f);
    ASSERT_TRUE(room.voice().isPlaying);
    room.Tap();
    EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    EXPECT_FALSE(room.voice().isRecording);
}

// Both ways of failing must end in the same state: flags off, button at rest, pet idle and exactly
// one warning.
TEST(TalkBack, AMissingOrLostMicrophoneLeavesThePetQuietWithOneLogLine) {
    for (const bool lostPartWay : {false, true}) {
        SCOPED_TRACE(lostPartWay ? "lost part-way" : "missing");
        test::TalkRoom room;
        room.mic->available = !lostPartWay ? false : true;
        room.Open();
        // Created after the room is open, so warnings from building the scene are not counted.
        engine::test::LogCapture log;
        room.Tap();
        if (lostPartWay) {
            room.Frames(30);
            ASSERT_TRUE(room.voice().isRecording);
            room.mic->lost = true;
        }
        room.Seconds(1.0f);
        EXPECT_FALSE(room.voice().isRecording);
        EXPECT_FALSE(room.voice().isPlaying);
        EXPECT_FALSE(room.hud().isMicrophoneEnabled);
        EXPECT_FALSE(room.ButtonListening());
        EXPECT_EQ(room.PetState(), Constants::IDLE);
        // Pictures decoded for the first time now warn in tests (no image codec): not counted.
        EXPECT_EQ(log.warnings.size() - log.WarningsContaining("Missing sprite"), 1u);
    }
}

// Points the temporary directory at an empty folder for the whole life of the room, then looks for
// files left in it. In between, a recording is cut off by a pause and a playback by a change of
// room.
TEST(TalkBack, PauseAndSceneChangeDropEverythingAndNothingReachesADisk) {
    engine::test::TempDir temp;
    const char* oldTemp = std::getenv("TMPDIR");
    // Copied at once, because setting the variable may invalidate the pointer that getenv
    // returned.
    const std::string saved = oldTemp ? oldTemp : "";
    ::setenv("TMPDIR", temp.path.c_str(), 1);
    {
        test::TalkRoom room;
        room.Open();
        room.Tap();
        room.Frames(60);
        // Pausing during a recording throws the clip away and does not cut it for playback, so the
        // pet has nothing to say after the return.
        room.t->SetApplicationPaused(true);
        EXPECT_FALSE(room.voice().isRecording);
        EXPECT_FALSE(room.hud().isMicrophoneEnabled);
        EXPECT_FALSE(room.voice().voiceAudioClip);
        room.t->SetApplicationPaused(false);
        room.Frames(2);
        EXPECT_EQ(room.PetState(), Constants::IDLE);

        room.Tap();
        // 70 frames are 1.17 s, enough for the second tap to count as a stop.
        room.Frames(70);  // past the toggle's guard
        room.Tap();
        room.Seconds(0.6f);
        ASSERT_TRUE(room.voice().isPlaying);
        room.BuildRoom(Constants::KITCHENROOM);
        room.Frames(3);
        EXPECT_FALSE(room.PetVoice());
        EXPECT_FALSE(room.hud().isMicrophoneEnabled);
    }
    // Checked after the inner block has destroyed the room, so a file written during shutdown
    // would be found too.
    EXPECT_TRUE(std::filesystem::is_empty(temp.path));
    // A variable that was not set before is removed again and not left as an empty string.
    if (oldTemp) {
        ::setenv("TMPDIR", saved.c_str(), 1);
    } else {
        ::unsetenv("TMPDIR");
    }
}

}  // namespace
