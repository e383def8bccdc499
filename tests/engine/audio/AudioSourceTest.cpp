// Sources on the silent device: play state follows clip length, pitch, loop, delays and one-shots.
#include <gtest/gtest.h>

#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using engine::test::Ramp;
using engine::test::SpeakerRoom;

// Drives audio sources on a silent backend in fixed frames of 1/64 s and compares their play state
// and position with the voices active on the device. Most tests set up a clip on the room's
// speaker, start it, let an exact stretch of time pass and check just before and just after
// something should change. They cover pitch, looping, delays, one-shots, seeking and pausing, then
// what happens when the object, the scene or the device under a source changes. The frame length
// is exact in binary, which is why many positions can be compared without a tolerance.
TEST(AudioSource, PlayLastsTheClipLengthDividedByThePitch) {
    struct Case {
        float pitch;
        double seconds;
    };
    // 5 is beyond the fastest pitch and plays as 3.
    for (const Case& c :
         {Case{1.0f, 1.0}, Case{2.0f, 0.5}, Case{0.5f, 2.0}, Case{1.7f, 1.0 / 1.7}, Case{5.0f, 1.0 / 3}}) {
        SCOPED_TRACE(c.pitch);
        SpeakerRoom room;
        room.speaker->clip = Ramp("voice", 1.0);
        room.speaker->pitch = c.pitch;
        room.speaker->Play();
        EXPECT_TRUE(room.speaker->isPlaying());
        room.Seconds(c.seconds / 2);
        // Half the playing time reaches the middle of the clip at any pitch. Seconds rounds to
        // whole frames, and a frame moves the position by STEP times the pitch, hence the scaled
        // tolerance.
        EXPECT_NEAR(room.speaker->time(), 0.5, 3 * SpeakerRoom::STEP * c.pitch);
        // Brackets the end: at pitch 1 this makes 62 frames of a 64-frame clip, and the three
        // frames below make 65.
        room.Seconds(c.seconds / 2 - 2 * SpeakerRoom::STEP);
        EXPECT_TRUE(room.speaker->isPlaying());
        room.Seconds(3 * SpeakerRoom::STEP);
        EXPECT_FALSE(room.speaker->isPlaying());
        // A clip that ran out reports position 0, not its length.
        EXPECT_EQ(room.speaker->time(), 0.0);
    }
}

TEST(AudioSource, LoopingClipKeepsPlayingUntilTheLoopIsLifted) {
    SpeakerRoom room;
    room.speaker->clip = Ramp("music", 1.0);
    room.speaker->loop = true;
    room.speaker->Play();
    room.Seconds(2.25);
    EXPECT_TRUE(room.speaker->isPlaying());
    EXPECT_NEAR(room.speaker->time(), 0.25, 1e-6);
    // Lifting the loop lets the current lap finish.
    room.speaker->loop = false;
    // Rounded to 45 frames, this brings the lap from 0.25 to about 0.95; the next 6 frames pass
    // its end.
    room.Seconds(0.70);
    EXPECT_TRUE(room.speaker->isPlaying());
    room.Seconds(0.1);
    EXPECT_FALSE(room.speaker->isPlaying());
}

TEST(AudioSource, DelayedPlayWaitsInRealTime) {
    SpeakerRoom room;
    room.t->time().timeScale = 0.0f;  // a paused game still counts sound delays
    room.speaker->clip = Ramp("voice", 1.0);
    room.speaker->PlayDelayed(0.5);
    // A source waiting for its delay counts as playing, although the device has no voice for it
    // yet.
    EXPECT_TRUE(room.speaker->isPlaying());
    // 31 frames of the 32-frame delay; the voice appears with the next one.
    room.Seconds(0.5 - SpeakerRoom::STEP);
    EXPECT_TRUE(room.device->ActiveVoices().empty());
    EXPECT_EQ(room.speaker->time(), 0.0);
    room.Seconds(SpeakerRoom::STEP);
    ASSERT_EQ(room.device->ActiveVoices().size(), 1u);
    // 63 more frames stay just short of the end of the 64-frame clip, and two more pass it.
    room.Seconds(1.0 - SpeakerRoom::STEP);
    EXPECT_TRUE(room.speaker->isPlaying());
    room.Seconds(2 * SpeakerRoom::STEP);
    EXPECT_FALSE(room.speaker->isPlaying());

    // Stop cancels a start that is still waiting.
    room.speaker->Play(0.25);
    room.speaker->Stop();
    EXPECT_FALSE(room.speaker->isPlaying());
    room.Seconds(0.5);
    EXPECT_TRUE(room.device->ActiveVoices().empty());
}

TEST(AudioSource, OneShotsSoundOverTheClipAndEndOnTheirOwn) {
    SpeakerRoom room;
    room.speaker->volume = 0.8f;
    room.speaker->PlayOneShot(Ramp("click", 0.25), 0.5f);
    EXPECT_TRUE(room.speaker->isPlaying());  // a one-shot alone counts as playing
    room.speaker->clip = Ramp("music", 1.0);
    room.speaker->loop = true;
    room.speaker->Play();
    room.speaker->PlayOneShot(Ramp("coin", 0.5));
    room.Seconds(SpeakerRoom::STEP);
    auto voices = room.device->ActiveVoices();
    ASSERT_EQ(voices.size(), 3u);
    // Voices are listed in the order they were started: click, music, coin.
    EXPECT_EQ(voices[0].clipName, "click");
    // The one-shot's scale multiplies the source volume: 0.8 * 0.5.
    EXPECT_FLOAT_EQ(voices[0].settings.gain, 0.4f);
    EXPECT_FALSE(voices[0].settings.loop);  // the source's loop is for its own clip only
    EXPECT_TRUE(voices[1].settings.loop);

    // By now both one-shots have run out, the coin after 0.5 s, while the looping clip goes on.
    room.Seconds(0.5);
    voices = room.device->ActiveVoices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clipName, "music");
    // Stop silences the one-shots too.
    room.speaker->PlayOneShot(Ramp("coin", 0.5));
    room.speaker->Stop();
    EXPECT_FALSE(room.speaker->isPlaying());
    EXPECT_TRUE(room.device->ActiveVoices().empty());
}

TEST(AudioSource, PauseHoldsThePositionAndTimeCanBeSet) {
    SpeakerRoom room;
    room.speaker->clip = Ramp("voice", 1.0);
    room.speaker->SetTime(0.5);  // where the next Play starts
    room.speaker->Play();
    room.Seconds(0.25);
    EXPECT_DOUBLE_EQ(room.speaker->time(), 0.75);
    room.speaker->Pause();
    EXPECT_FALSE(room.speaker->isPlaying());
    // A full second, as long as the clip itself, must not move a paused source.
    room.Seconds(1.0);
    EXPECT_DOUBLE_EQ(room.speaker->time(), 0.75);
    room.speaker->UnPause();
    EXPECT_TRUE(room.speaker->isPlaying());
    room.speaker->SetTime(0.125);  // seeks while playing
    // From 0.125 this reaches 0.875, so the source is still playing; without the seek it would
    // have ended.
    room.Seconds(0.75);
    EXPECT_TRUE(room.speaker->isPlaying());
    room.Seconds(0.25);
    EXPECT_FALSE(room.speaker->isPlaying());
    // Play after an end starts from the top again.
    room.speaker->Play();
    room.Seconds(0.5);
    EXPECT_DOUBLE_EQ(room.speaker->time(), 0.5);
}

TEST(AudioSource, ApplicationPauseSilencesAndResumesWhatWasPlaying) {
    SpeakerRoom room;
    room.speaker->clip = Ramp("music", 2.0);
    room.speaker->Play();
    room.Seconds(0.5);
    room.t->SetApplicationPaused(true);
    EXPECT_FALSE(room.speaker->isPlaying());
    room.t->SetApplicationPaused(false);
    EXPECT_TRUE(room.speaker->isPlaying());
    EXPECT_DOUBLE_EQ(room.speaker->time(), 0.5);
}

// Tries four ways of taking a playing source out of the scene, each in a fresh room, and expects
// its voice to be gone a frame later. Where the source still exists, it must also refuse Play
// while inactive and start by itself once it is back.
TEST(AudioSource, LeavingTheSceneSilencesTheSource) {
    enum class Leave { DeactivateObject, DeactivateParent, DisableSource, DestroyObject };
    for (Leave how :
         {Leave::DeactivateObject, Leave::DeactivateParent, Leave::DisableSource, Leave::DestroyObject}) {
        SCOPED_TRACE(static_cast<int>(how));
        SpeakerRoom room;
        GameObject* parent = nullptr;
        AudioSource* source = nullptr;
        room.t->scenes().Register("Stage", [&](Scene& s) {
            parent = &s.CreateObject("Stage");
            source = &parent->CreateChild("Drum").AddComponent<AudioSource>();
            source->clip = Ramp("drum", 1.0);
            source->loop = true;
            // The source starts without a call to Play, both on loading and when it returns below.
            source->playOnAwake = true;
        });
        room.t->scenes().LoadScene("Stage");
        room.Seconds(SpeakerRoom::STEP);
        ASSERT_TRUE(source->isPlaying());
        switch (how) {
            case Leave::DeactivateObject:
                source->gameObject().SetActive(false);
                break;
            case Leave::DeactivateParent:
                parent->SetActive(false);
                break;
            case Leave::DisableSource:
                source->SetEnabled(false);
                break;
            case Leave::DestroyObject:
                room.t->Destroy(&source->gameObject());
                break;
        }
        // The voices are checked after a full frame, which also gives the destruction time to
        // happen.
        room.Seconds(SpeakerRoom::STEP);
        EXPECT_TRUE(room.device->ActiveVoices().empty());
        // The source is gone after Destroy, so its pointer must not be used again.
        if (how == Leave::DestroyObject) continue;
        EXPECT_FALSE(source->isPlaying());
        // A source that plays on awake starts again when it comes back; Play while inactive does nothing.
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        // Turns on all three switches whichever one was off, so the same lines serve each case.
        // The restart is expected at once, with no frame in between.
        parent->SetActive(true);
        source->gameObject().SetActive(true);
        source->SetEnabled(true);
        EXPECT_TRUE(source->isPlaying());
    }
}

TEST(AudioSource, AllSourcesListsTheSceneAndTheSurvivingOnes) {
    SpeakerRoom room;
    AudioSource* music = nullptr;
    room.t->scenes().Register("Kitchen", [&](Scene& s) {
        auto& manager = s.CreateObject("AudioManager");
        music = &manager.AddComponent<AudioSource>();
        // Keeps the manager through the next scene load, so the music pointer is still valid when
        // Bathroom replaces Kitchen.
        s.engine().DontDestroyOnLoad(manager);
    });
    room.t->scenes().LoadScene("Kitchen");
    room.Seconds(SpeakerRoom::STEP);
    AudioSource* fridge = nullptr;
    AudioSource* hidden = nullptr;
    room.t->scenes().Register("Bathroom", [&](Scene& s) {
        fridge = &s.CreateObject("Shower").AddComponent<AudioSource>();
        auto& off = s.CreateObject("Off");
        off.SetActive(false);
        hidden = &off.AddComponent<AudioSource>();
    });
    room.t->scenes().LoadScene("Bathroom");
    room.Seconds(SpeakerRoom::STEP);
    // Without the argument, a source on an inactive object is left out. The order counts in both
    // comparisons, with the surviving source first.
    EXPECT_EQ(AudioSource::AllSources(), (std::vector<AudioSource*>{music, fridge}));
    EXPECT_EQ(room.audio().AllSources(true), (std::vector<AudioSource*>{music, fridge, hidden}));
}

TEST(AudioSource, ChangingTheDeviceStopsWhatPlayedOnTheOldOne) {
    SpeakerRoom room;
    room.speaker->clip = Ramp("music", 1.0);
    room.speaker->Play();
    room.speaker->PlayOneShot(Ramp("coin", 1.0));
    auto fresh = std::make_unique<SilentAudioBackend>();
    // Taken before the move, since the audio system owns the backend afterwards. From then on
    // room.device refers to the replaced backend, so the checks below use this pointer.
    SilentAudioBackend* device = fresh.get();
    room.audio().SetBackend(std::move(fresh));
    EXPECT_FALSE(room.speaker->isPlaying());
    room.speaker->Play();
    room.Seconds(0.5);
    // One voice, not two: the coin started on the old device is not carried over.
    ASSERT_EQ(device->ActiveVoices().size(), 1u);
    EXPECT_DOUBLE_EQ(room.speaker->time(), 0.5);
}
