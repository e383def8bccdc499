// Sound files from the asset folder: sample formats, chunk layouts and files we must refuse.
#include <gtest/gtest.h>

#include <span>

#include "engine/audio/WavReader.h"
#include "tests/engine/audio/WavBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

using namespace engine;
using engine::test::Float32;
using engine::test::Pcm;
using engine::test::WavBuilder;

namespace {

// The span points into the string, so the string must outlive it.
std::span<const std::byte> AsBytes(const std::string& s) {
    return std::as_bytes(std::span(s.data(), s.size()));
}

}  // namespace

// Whole numbers are expected to come back divided by half their range: 16384 / 32768, 64 / 128 and
// 4194304 / 8388608 all give 0.5. Float samples come back unchanged.
TEST(WavReader, LoadsEverySampleFormatTheGameShips) {
    struct Case {
        // Used as the file name too, and expected back as the clip's name without ".wav".
        const char* name;
        std::string file;
        int channels;
        int rate;
        // Values of all channels interleaved, so a stereo clip lists left, right, left, right.
        std::vector<float> samples;
    };
    const std::vector<Case> cases = {
        {"pcm16_mono",
         WavBuilder().Format(WavBuilder::PCM, 1, 44100, 16).Data(Pcm({0, 16384, -32768, -16384}, 16)).Bytes(),
         1,
         44100,
         {0.0f, 0.5f, -1.0f, -0.5f}},
        {"pcm16_stereo",
         WavBuilder().Format(WavBuilder::PCM, 2, 22050, 16).Data(Pcm({8192, -8192, 0, 32767}, 16)).Bytes(),
         2,
         22050,
         {0.25f, -0.25f, 0.0f, 32767.0f / 32768.0f}},
        {"float_mono",
         WavBuilder().Format(WavBuilder::FLOAT, 1, 48000, 32).Data(Float32({0.125f, -0.75f})).Bytes(),
         1,
         48000,
         {0.125f, -0.75f}},
        {"float_stereo",
         WavBuilder().Format(WavBuilder::FLOAT, 2, 44100, 32).Data(Float32({1, -1, 0.5f, 0})).Bytes(),
         2,
         44100,
         {1.0f, -1.0f, 0.5f, 0.0f}},
        {"pcm8",
         WavBuilder().Format(WavBuilder::PCM, 1, 8000, 8).Data(Pcm({0, 64, -128}, 8)).Bytes(),
         1,
         8000,
         {0.0f, 0.5f, -1.0f}},
        {"pcm24",
         WavBuilder().Format(WavBuilder::PCM, 1, 96000, 24).Data(Pcm({4194304, -8388608}, 24)).Bytes(),
         1,
         96000,
         {0.5f, -1.0f}},
        {"extensible",
         WavBuilder().Format(WavBuilder::PCM, 1, 44100, 16, true).Data(Pcm({-16384}, 16)).Bytes(),
         1,
         44100,
         {-0.5f}},
        // Other chunks (odd sized, so padded) before and after the data are skipped.
        {"extra_chunks",
         WavBuilder()
             .Chunk("LIST", "INFOabc")
             .Format(WavBuilder::PCM, 1, 44100, 16)
             .Chunk("junk", "x")
             .Data(Pcm({16384}, 16))
             .Chunk("cue ", "12345")
             .Bytes(),
         1,
         44100,
         {0.5f}},
    };
    engine::test::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto clip = WavReader::Load(dir.Write(std::string(c.name) + ".wav", c.file));
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_EQ(clip->channels(), c.channels);
        EXPECT_EQ(clip->frequency(), c.rate);
        // Must stop the test on a mismatch, since the loop below indexes the clip by the expected
        // count.
        ASSERT_EQ(clip->data().size(), c.samples.size());
        for (size_t i = 0; i < c.samples.size(); ++i) EXPECT_FLOAT_EQ(clip->data()[i], c.samples[i]) << i;
    }
}

// Stereo 16-bit frames take 4 bytes. The body has 10 bytes, so two frames fit and the fifth value,
// half a frame, is dropped, whatever the declared 1000000 bytes say.
TEST(WavReader, CutFilesKeepTheWholeFramesTheyHold) {
    // A recording that was never finished claims more data than the file holds.
    std::string body = Pcm({100, 200, 300, 400, 500}, 16);
    const std::string file =
        WavBuilder().Format(WavBuilder::PCM, 2, 44100, 16).Chunk("data", body, 1000000).Bytes();
    std::string error;
    auto clip = WavReader::Decode(AsBytes(file), "cut", error);
    ASSERT_TRUE(clip) << error;
    // Counts frames, not single values: four values in two channels make 2. Index 3 below is
    // therefore the right channel of the last frame kept.
    EXPECT_EQ(clip->sampleCount(), 2u);
    EXPECT_FLOAT_EQ(clip->data()[3], 400.0f / 32768.0f);
}

// Each file is refused twice: Decode must return nothing and fill in the error, and Load must
// return nothing and log one warning that names the file.
TEST(WavReader, RefusesWhatIsNotASoundWeCanPlay) {
    const std::string samples = Pcm({1, 2}, 16);
    std::string badBlockAlign = WavBuilder().Format(WavBuilder::PCM, 1, 44100, 16).Data(samples).Bytes();
    // The field starts at 32: 12 bytes of RIFF header, 8 of chunk header, then tag (2), channels
    // (2), rate (4) and bytes per second (4). Mono 16-bit needs 2 here, so 7 contradicts the other
    // fields.
    badBlockAlign[32] = 7;  // block size field of the format chunk
    // The "short_format" body is given its length because it contains zero bytes. It stops after
    // the channel count, so rate and bits are absent.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"text", "hello, this is not a sound file at all"},
        {"no_format", WavBuilder().Data(samples).Bytes()},
        {"no_data", WavBuilder().Format(WavBuilder::PCM, 1, 44100, 16).Bytes()},
        {"adpcm", WavBuilder().Format(2, 1, 44100, 4).Data(samples).Bytes()},
        {"pcm12", WavBuilder().Format(WavBuilder::PCM, 1, 44100, 12).Data(samples).Bytes()},
        {"no_channels", WavBuilder().Format(WavBuilder::PCM, 0, 44100, 16).Data(samples).Bytes()},
        {"zero_rate", WavBuilder().Format(WavBuilder::PCM, 1, 0, 16).Data(samples).Bytes()},
        {"short_format",
         WavBuilder().Chunk("fmt ", std::string_view("\x01\x00\x01\x00", 4)).Data(samples).Bytes()},
        {"block_align", badBlockAlign},
    };
    engine::test::TempDir dir;
    for (const auto& [name, file] : cases) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WavReader::Decode(AsBytes(file), name, error));
        EXPECT_FALSE(error.empty());
        // A new capture for each case, so the count below is about this one Load.
        engine::test::LogCapture log;
        EXPECT_FALSE(WavReader::Load(dir.Write(std::string(name) + ".wav", file)));
        EXPECT_EQ(log.WarningsContaining(name), 1u);
    }
    engine::test::LogCapture log;
    // This path was never written, unlike the cases above, where the file exists but its content
    // is bad.
    EXPECT_FALSE(WavReader::Load(dir.path / "missing.wav"));
    EXPECT_EQ(log.WarningsContaining("missing.wav"), 1u);
}
