// Mixer groups and exposed volume parameters, and their effect on the sources routed to them.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using engine::test::Ramp;
using engine::test::SpeakerRoom;

// Checks that exposed names set the volume of mixer groups in decibels and that this volume
// reaches the voices on the device. The first test goes through the mixer alone: exposing,
// setting, clamping and unknown names. The second routes a speaker to a group and reads the gain
// after each change.
TEST(AudioMixer, ExposedParametersReadAndWriteGroupVolumes) {
    auto mixer = AudioMixer::Create("ColoringBook");
    auto music = mixer->AddGroup("Music");
    auto sfx = mixer->AddGroup("Sfx");
    ASSERT_TRUE(mixer->ExposeVolume("backgroundVol", music, -10.0f));
    ASSERT_TRUE(mixer->ExposeVolume("sfxVol", sfx));
    EXPECT_FALSE(mixer->ExposeVolume("sfxVol", music));  // names are unique
    // A group of another mixer cannot be exposed here.
    EXPECT_FALSE(mixer->ExposeVolume("other", AudioMixer::Create("Other")->master()));
    EXPECT_EQ(mixer->FindGroup("Music"), music);

    float value = 0.0f;
    ASSERT_TRUE(mixer->GetFloat("backgroundVol", value));
    EXPECT_EQ(value, -10.0f);
    struct Case {
        float set;
        float read;
    };
    // The fader runs from -80 dB (silence) to +20 dB.
    for (const Case& c : {Case{-80.0f, -80.0f}, Case{-3.5f, -3.5f}, Case{-200.0f, -80.0f}, Case{45.0f, 20.0f},
                          Case{std::nanf(""), -80.0f}}) {
        // Values out of range are accepted and clamped, not refused; even NaN ends as a usable
        // level, -80.
        EXPECT_TRUE(mixer->SetFloat("sfxVol", c.set));
        ASSERT_TRUE(mixer->GetFloat("sfxVol", value));
        EXPECT_EQ(value, c.read) << c.set;
        EXPECT_EQ(sfx->volumeDb(), c.read);
    }
    // A marker value: a failed read must leave the output as it was.
    value = 7.0f;
    EXPECT_FALSE(mixer->SetFloat("MusicVolume", -20.0f));
    EXPECT_FALSE(mixer->GetFloat("MusicVolume", value));
    EXPECT_EQ(value, 7.0f);
}

TEST(AudioMixer, SourcesPlayAtTheirVolumeTimesTheGroupsAboveThem) {
    SpeakerRoom room;
    std::shared_ptr<AudioMixerGroup> music;
    {
        auto mixer = AudioMixer::Create("Main");
        music = mixer->AddGroup("Music");
        mixer->ExposeVolume("MusicVolume", music, -6.0f);
        mixer->master()->SetVolumeDb(-14.0f);
    }  // the group keeps its mixer alive
    room.speaker->clip = Ramp("music", 1.0);
    room.speaker->loop = true;
    room.speaker->volume = 0.5f;
    room.speaker->outputAudioMixerGroup = music;
    room.speaker->Play();
    // A frame has to pass before a changed volume shows in the voice's settings.
    auto gain = [&] {
        room.Seconds(SpeakerRoom::STEP);
        return room.device->ActiveVoices().at(0).settings.gain;
    };
    // Decibels add up along the chain: -6 and -14 make -20 dB, a factor of 0.1, times the source's
    // own 0.5.
    EXPECT_NEAR(gain(), 0.5f * 0.1f, 1e-6);
    music->mixer().SetFloat("MusicVolume", -80.0f);
    // The bottom of the fader is exact silence, not the 0.0001 that -80 dB would work out to.
    EXPECT_EQ(gain(), 0.0f);
    music->mixer().SetFloat("MusicVolume", 0.0f);
    room.speaker->volume = 2.0f;  // clamped to full volume
    // Source and Music group are now at full level, so just the master's -14 dB is left, about
    // 0.2.
    EXPECT_NEAR(gain(), std::pow(10.0f, -14.0f / 20.0f), 1e-6);
    room.speaker->mute = true;
    EXPECT_EQ(gain(), 0.0f);
    EXPECT_TRUE(room.speaker->isPlaying());  // muted sources still play on
}
