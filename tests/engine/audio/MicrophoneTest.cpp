// The microphone's ring buffer, capture position and device choice, on the fake microphone.
#include <gtest/gtest.h>

#include "engine/audio/FakeMicrophoneBackend.h"
#include "engine/audio/Microphone.h"
#include "tests/engine/audio/AudioTestSupport.h"

using namespace engine;
using engine::test::Ramp;

namespace {

// Feeds a known voice clip through a fake capture device and checks which samples land where in
// the recorded clip. Each test starts a recording, moves time on with Pump and compares the
// reported position and the clip's data with the voice. The last test leaves the pumping to the
// audio system's own frames. At this rate a sample lasts one millisecond, so 0.25 s of pumping is
// 250 samples.
constexpr int RATE = 1000;

struct FakeMic {
    FakeMicrophoneBackend* fake;
    Microphone mic;
    explicit FakeMic(std::shared_ptr<const AudioClip> voice,
                     std::vector<std::string> devices = {"Fake Microphone"})
        : fake(nullptr), mic(nullptr) {
        auto backend = std::make_unique<FakeMicrophoneBackend>(std::move(voice), std::move(devices));
        // Kept so that tests can change the device after the microphone has taken ownership of it;
        // valid as long as mic keeps this backend.
        fake = backend.get();
        mic.SetBackend(std::move(backend));
    }
};

}  // namespace

TEST(Microphone, RecordsIntoARingAndReportsTheWritePosition) {
    // A 0.3 s voice against a 1 s ring: laps do not line up, so a wrong wrap shows.
    auto voice = Ramp("voice", 0.3, RATE);
    FakeMic m(voice);
    auto clip = m.mic.Start("Fake Microphone", true, 1, RATE);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleCount(), static_cast<size_t>(RATE));
    EXPECT_EQ(clip->channels(), 1);
    EXPECT_TRUE(m.mic.IsRecording("Fake Microphone"));
    m.mic.Pump(0.25f);
    m.mic.Pump(0.25f);
    EXPECT_EQ(m.mic.GetPosition("Fake Microphone"), 500u);
    m.mic.Pump(0.75f);
    // 1250 samples have been captured in all, which is 250 past the end of the 1000-sample ring.
    EXPECT_EQ(m.mic.GetPosition(""), 250u);
    const auto data = clip->data();
    // The indexes lie on both sides of the seam: 249 is the newest sample and 250 the oldest one
    // left.
    for (size_t j : {0u, 100u, 249u, 250u, 600u, 999u}) {
        // Sample k of the capture is voice sample k mod 300; the newest lap overwrote the start.
        const size_t k = j < 250 ? 1000 + j : j;
        // For j = 100 the capture sample is 1100, which is voice sample 200 because the voice
        // repeats every 300.
        EXPECT_FLOAT_EQ(data[j], voice->data()[k % 300]) << j;
    }
    m.mic.End("Fake Microphone");
    EXPECT_FALSE(m.mic.IsRecording(""));
    EXPECT_EQ(m.mic.GetPosition(""), 0u);
}

TEST(Microphone, VoicesAtOtherRatesAndChannelsAreConverted) {
    // Stereo at twice the capture rate: every other frame, channels averaged.
    auto voice =
        AudioClip::Create("stereo", std::vector<float>{0.2f, 0.4f, 9, 9, -0.6f, 0.0f, 9, 9}, 2, 2 * RATE);
    FakeMic m(voice);
    auto clip = m.mic.Start("", true, 1, RATE);
    // Four samples take voice frames 0, 2, 0 and 2, as the voice repeats after four frames. The
    // averages are 0.3 and -0.3, and a 9 from a skipped frame would stand out.
    m.mic.Pump(0.004f);
    ASSERT_EQ(m.mic.GetPosition(""), 4u);
    const auto data = clip->data();
    EXPECT_FLOAT_EQ(data[0], 0.3f);
    EXPECT_FLOAT_EQ(data[1], -0.3f);
    EXPECT_FLOAT_EQ(data[2], 0.3f);
}

TEST(Microphone, AnUnknownDeviceFallsBackToTheDefaultOne) {
    FakeMic m(Ramp("voice", 1.0, RATE));
    m.mic.Start("Built-in Microphone", true, 30, 44100);
    EXPECT_TRUE(m.mic.IsRecording("Built-in Microphone"));
    EXPECT_TRUE(m.mic.IsRecording(""));
    EXPECT_FALSE(m.mic.IsRecording("Headset"));
    EXPECT_EQ(m.fake->openedDevice(), "");
    m.mic.Pump(0.5f);
    // Half a second at the requested 44100, not at the voice's own rate.
    EXPECT_EQ(m.mic.GetPosition(""), 22050u);
    EXPECT_EQ(m.mic.GetPosition("Headset"), 0u);
    m.mic.End("Headset");  // another device: no effect
    EXPECT_TRUE(m.mic.IsRecording(""));
}

TEST(Microphone, WithoutACaptureDeviceTheClipStaysSilent) {
    FakeMic m(Ramp("voice", 1.0, RATE));
    m.fake->available = false;
    auto clip = m.mic.Start("Built-in Microphone", true, 2, RATE);
    ASSERT_TRUE(clip);
    // The clip still gets its full requested length, so callers have something valid to hold.
    EXPECT_EQ(clip->length(), 2.0);
    EXPECT_FALSE(m.mic.IsRecording(""));
    m.mic.Pump(0.5f);
    EXPECT_EQ(m.mic.GetPosition(""), 0u);
    EXPECT_EQ(clip->data()[10], 0.0f);
}

TEST(Microphone, ABufferThatDoesNotLoopEndsTheRecordingWhenFull) {
    auto voice = Ramp("voice", 3.0, RATE);
    FakeMic m(voice);
    auto clip = m.mic.Start("", false, 1, RATE);
    m.mic.Pump(0.75f);
    EXPECT_EQ(m.mic.GetPosition(""), 750u);
    // Just 250 of these 500 samples fit. The rest is dropped: a wrap would have put voice sample
    // 1000 at index 0.
    m.mic.Pump(0.5f);
    EXPECT_FALSE(m.mic.IsRecording(""));
    EXPECT_FLOAT_EQ(clip->data()[999], voice->data()[999]);
    EXPECT_FLOAT_EQ(clip->data()[0], voice->data()[0]);
}

TEST(Microphone, TheAudioSystemPumpsItEveryFrame) {
    engine::test::SpeakerRoom room;
    // At 1024 samples a second a 1/64 s frame is exactly 16 samples, so 32 frames give 512 with no
    // rounding.
    auto voice = Ramp("voice", 1.0, 1024);
    room.audio().microphone().SetBackend(std::make_unique<FakeMicrophoneBackend>(voice));
    auto clip = room.audio().microphone().Start("Fake Microphone", true, 30, 1024);
    room.t->time().timeScale = 0.0f;  // capture runs in real time
    room.Seconds(0.5);
    EXPECT_EQ(room.audio().microphone().GetPosition(""), 512u);
    EXPECT_FLOAT_EQ(clip->data()[300], voice->data()[300]);
}
