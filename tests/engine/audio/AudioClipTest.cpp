// Clips built from samples: shape, ring-style reads and writes, refusal of impossible clips.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioClip.h"

using namespace engine;

TEST(AudioClip, CreateGivesASilentClipOfTheRequestedShape) {
    auto clip = AudioClip::Create("playRecordClip", 22050, 2, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "playRecordClip");
    EXPECT_EQ(clip->sampleCount(), 22050u);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->frequency(), 44100);
    EXPECT_DOUBLE_EQ(clip->length(), 0.5);
    EXPECT_EQ(clip->data().size(), 44100u);
    EXPECT_EQ(clip->data()[123], 0.0f);
}

TEST(AudioClip, OffsetsCountFramesAndWrapAroundTheEnd) {
    // Stereo, 4 frames: offsets are frames, data is interleaved.
    auto clip = AudioClip::Create("ring", 4, 2, 8000);
    ASSERT_TRUE(clip);
    const auto before = clip->version();
    EXPECT_TRUE(clip->SetData(std::vector<float>{1, 2, 3, 4, 5, 6}, 3));  // frames 3, 0, 1
    EXPECT_NE(clip->version(), before);
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
              (std::vector<float>{3, 4, 5, 6, 0, 0, 1, 2}));

    std::vector<float> read(6);
    EXPECT_TRUE(clip->GetData(read, 3));
    EXPECT_EQ(read, (std::vector<float>{1, 2, 3, 4, 5, 6}));

    // A write longer than the clip leaves its last lap, positioned as if written sample by sample.
    std::vector<float> lap(12);
    for (size_t i = 0; i < lap.size(); ++i) lap[i] = static_cast<float>(10 + i);
    EXPECT_TRUE(clip->SetData(lap, 1));
    EXPECT_EQ(std::vector<float>(clip->data().begin(), clip->data().end()),
              (std::vector<float>{16, 17, 18, 19, 20, 21, 14, 15}));
}

TEST(AudioClip, EmptyClipsExistButHoldNothing) {
    // The talk-back may stop before a single sample arrived.
    auto clip = AudioClip::Create("empty", 0, 1, 44100);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->length(), 0.0);
    std::vector<float> one(1, 7.0f);
    EXPECT_FALSE(clip->SetData(one));
    EXPECT_FALSE(clip->GetData(one));
    EXPECT_EQ(one[0], 7.0f);
}

TEST(AudioClip, ImpossibleShapesAreRefused) {
    struct Case {
        size_t samples;
        int channels;
        int frequency;
    };
    for (const Case& c :
         {Case{10, 0, 44100}, Case{10, AudioClip::MAX_CHANNELS + 1, 44100}, Case{10, 1, 0}, Case{10, 1, -5},
          Case{AudioClip::MAX_SAMPLES, 2, 44100}, Case{SIZE_MAX, 8, 44100}}) {
        EXPECT_FALSE(AudioClip::Create("bad", c.samples, c.channels, c.frequency))
            << c.samples << " x " << c.channels << " @ " << c.frequency;
    }
    // Ready samples with a trailing half frame keep the whole frames.
    auto clip = AudioClip::Create("odd", std::vector<float>{1, 2, 3}, 2, 8000);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleCount(), 1u);
}
