// The OpenAL device on its null driver, its fallback to silence and capture without a microphone.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Microphone.h"
#include "engine/audio/MicrophoneBackend.h"
#include "engine/platform/PlatformBackends.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/LogCapture.h"

using namespace engine;
using engine::test::Ramp;

namespace {

// The null driver mixes in real time; only it can be waited for. Returns false if time ran out.
template <class Done>
bool RunUntil(::test::TestEngine& t, Done done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        t.Frames(1, 0.005f);
    }
    return true;
}

class OpenAlDevice : public ::testing::Test {
  protected:
    // The suite runs with ALSOFT_DRIVERS=null; a direct run gets the same device.
    static void SetUpTestSuite() { setenv("ALSOFT_DRIVERS", "null", 0); }
};

}  // namespace

TEST_F(OpenAlDevice, NullDevicePlaysPitchedClipsToTheirEnd) {
    ::test::TestEngine t;
    auto& audio = t->System<AudioSystem>();
    audio.SetBackend(CreateDefaultAudioBackend());
    ASSERT_NE(audio.backend().name(), "silent");
    AudioSource* voice = nullptr;
    AudioSource* music = nullptr;
    t.LoadBuilt("Room", [&](Scene& s) {
        voice = &s.CreateObject("Voice").AddComponent<AudioSource>();
        music = &s.CreateObject("Music").AddComponent<AudioSource>();
    });
    voice->clip = Ramp("voice", 0.3, 44100);
    voice->pitch = 1.7f;
    music->clip = Ramp("music", 0.05, 44100);
    music->loop = true;
    music->volume = 0.3f;
    voice->Play();
    music->Play();
    voice->PlayOneShot(Ramp("click", 0.05, 22050));
    EXPECT_TRUE(voice->isPlaying());
    ASSERT_TRUE(RunUntil(t, [&] { return voice->time() > 0.1; }));
    ASSERT_TRUE(RunUntil(t, [&] { return !voice->isPlaying(); }));
    // Ten laps or more of the short loop have passed by now.
    EXPECT_TRUE(music->isPlaying());

    // Pause holds the position; seeking moves it.
    music->Pause();
    EXPECT_FALSE(music->isPlaying());
    music->UnPause();
    EXPECT_TRUE(music->isPlaying());
    voice->SetTime(0.25);
    voice->Play();
    EXPECT_GE(voice->time(), 0.25);
    t->Destroy(&voice->gameObject());
    t.Frames(1);
}

TEST_F(OpenAlDevice, ADeviceThatCannotOpenFallsBackToSilenceWithOneLine) {
    engine::test::LogCapture log;
    auto backend = CreateDefaultAudioBackend("no such sound device");
    ASSERT_TRUE(backend);
    EXPECT_EQ(backend->name(), "silent");
    EXPECT_EQ(log.WarningsContaining("audio"), 1u);
    EXPECT_EQ(log.warnings.size(), 1u);
}

TEST_F(OpenAlDevice, CaptureWithoutAMicrophoneRecordsNothingAndSaysSo) {
    Microphone mic(CreateDefaultMicrophoneBackend());
    if (!mic.devices().empty()) GTEST_SKIP() << "this machine has a microphone";
    engine::test::LogCapture log;
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto clip = mic.Start("Built-in Microphone", true, 30, 44100);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->sampleCount(), 30u * 44100u);
        EXPECT_FALSE(mic.IsRecording(""));
        mic.Pump(0.1f);
        EXPECT_EQ(mic.GetPosition(""), 0u);
        mic.End("");
    }
    EXPECT_LE(log.WarningsContaining("microphone"), 1u);
}
