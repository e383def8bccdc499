// The build turned every art source and sound recipe into files the game can load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetRegistry.h"
#include "engine/platform/sdl/SdlImageCodec.h"
#include "tests/engine/assets/AssetTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;
using engine::test::BuiltAssets;
using engine::test::SourceRoot;

namespace {

// Compares the art and sound sources in the repository with the files the build made from them,
// then runs the sound tool directly on small recipes. File headers are decoded by hand from raw
// bytes, so these checks do not depend on the engine's own loaders; one test then loads built
// pictures through the registry. A file that cannot be opened reads as no bytes, which is why
// header checks test the size before they index. The tool tests need python3 on the path.
std::vector<uint8_t> ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t LE32(const uint8_t* p) {
    // Least significant byte first: 44 AC 00 00 in hex gives 44100. The top byte is widened to
    // unsigned before the shift, because shifting a byte of 128 or more by 24 would not fit a
    // signed int.
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
uint16_t LE16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}
uint32_t BE32(const uint8_t* p) {
    // Most significant byte first, as PNG stores its numbers: 00 00 00 B4 in hex gives 180.
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

struct Wav {
    // Turns true only once a 16-bit data chunk has been read after its format chunk, so callers
    // must check it before they use the samples.
    bool ok = false;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    std::vector<int16_t> samples;
};

// Reads a RIFF/WAVE file's format chunk and 16-bit samples, walking its chunks.
Wav ReadWav(const fs::path& file) {
    Wav wav;
    const std::vector<uint8_t> bytes = ReadAll(file);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(&bytes[8], "WAVE", 4) != 0)
        return wav;
    bool haveFormat = false;
    // The first chunk follows the 12 bytes of "RIFF", size and "WAVE". The loop goes on only while
    // a full 8-byte chunk header is left.
    for (size_t at = 12; at + 8 <= bytes.size();) {
        const uint32_t size = LE32(&bytes[at + 4]);
        const uint8_t* body = &bytes[at + 8];
        // A chunk that claims more bytes than the file has ends the walk here, before any of its
        // body is read.
        if (at + 8 + size > bytes.size()) return wav;
        // At least 16 bytes are needed because the bit depth is read from bytes 14 and 15 of the
        // body.
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0 && size >= 16) {
            wav.format = LE16(body);
            wav.channels = LE16(body + 2);
            wav.rate = LE32(body + 4);
            wav.bits = LE16(body + 14);
            haveFormat = true;
        } else if (std::memcmp(&bytes[at], "data", 4) == 0 && haveFormat && wav.bits == 16) {
            // Stepping by whole samples leaves out a single byte at the end: a size of 5 gives
            // samples at 0 and 2 only.
            for (uint32_t i = 0; i + 1 < size; i += 2)
                wav.samples.push_back(static_cast<int16_t>(LE16(body + i)));
            wav.ok = true;
        }
        // Chunks start at even offsets, so an odd size is followed by one padding byte: a size of
        // 5 moves on by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return wav;
}

double PeakDbfs(const Wav& wav) {
    int peak = 0;
    // Widening to int comes first, because the magnitude of -32768 does not fit in 16 bits.
    for (int16_t s : wav.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    // Full scale is 32768, so a peak of 16384 gives about -6.02 dB. Silence counts as a peak of 1,
    // about -90.3 dB, because the logarithm of zero is not finite.
    return 20.0 * std::log10(std::max(peak, 1) / 32768.0);
}

std::vector<fs::path> SourcesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> found;
    // Iterating over a folder that does not exist throws, so a wrong source root fails the test
    // instead of giving an empty list.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension &&
            entry.path().string().find(".sprite.json") == std::string::npos)
            found.push_back(entry.path());
    return found;
}

TEST(BuiltAssets, EverySvgIsRasterisedAtItsOwnSize) {
    const fs::path art = SourceRoot() / "assets/art";
    const auto sources = SourcesWithExtension(art, ".svg");
    // These known files must be in the list; without them, an empty list would let the loop below
    // pass with nothing checked.
    for (const char* starter : {"ui/button_round.svg", "ui/panel.svg", "ui/coin.svg", "placeholder.svg"})
        EXPECT_NE(std::find(sources.begin(), sources.end(), art / starter), sources.end()) << starter;

    // Width must come before height, both as whole numbers without a unit. The whitespace in front
    // of each name keeps "stroke-width" from matching as "width".
    const std::regex sizes(R"svg(<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)")svg");
    for (const fs::path& svg : sources) {
        const fs::path relative = fs::relative(svg, art);
        SCOPED_TRACE(relative.string());
        const std::vector<uint8_t> text = ReadAll(svg);
        std::smatch match;
        // The match refers to characters in this string, so it has to stay alive until the width
        // and height have been compared below.
        const std::string source(text.begin(), text.end());
        ASSERT_TRUE(std::regex_search(source, match, sizes))
            << "an art source states its width and height in px";

        fs::path png = BuiltAssets() / "art" / relative;
        png.replace_extension(".png");
        const std::vector<uint8_t> bytes = ReadAll(png);
        // 33 bytes cover the 8-byte signature and the whole IHDR chunk: 4 for length, 4 for type,
        // 13 for data and 4 for the checksum. The offsets used below all lie within them.
        ASSERT_GE(bytes.size(), 33u) << png;
        EXPECT_EQ(std::memcmp(bytes.data(), "\x89PNG\r\n\x1a\n", 8), 0);
        EXPECT_EQ(std::memcmp(&bytes[12], "IHDR", 4), 0);
        EXPECT_EQ(BE32(&bytes[16]), std::stoul(match[1]));
        EXPECT_EQ(BE32(&bytes[20]), std::stoul(match[2]));
        EXPECT_EQ(bytes[24], 8) << "8 bits per channel";
        // Opaque pictures come out as RGB, the rest as RGBA; the loader takes both.
        EXPECT_TRUE(bytes[25] == 2 || bytes[25] == 6) << "RGB or RGBA, found colour type " << int(bytes[25]);
    }
}

TEST(BuiltAssets, EveryRecipeIsA16Bit44kMonoWavAtItsPeak) {
    const fs::path sounds = SourceRoot() / "assets/sounds";
    const auto recipes = SourcesWithExtension(sounds, ".json");
    for (const char* starter : {"ui/click.json", "ui/pop.json", "coins/coin.json"})
        EXPECT_NE(std::find(recipes.begin(), recipes.end(), sounds / starter), recipes.end()) << starter;

    for (const fs::path& recipe : recipes) {
        const fs::path relative = fs::relative(recipe, sounds);
        SCOPED_TRACE(relative.string());
        fs::path file = BuiltAssets() / "sounds" / relative;
        file.replace_extension(".wav");
        const Wav wav = ReadWav(file);
        ASSERT_TRUE(wav.ok) << file;
        EXPECT_EQ(wav.format, 1) << "plain integer PCM";
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.rate, 44100u);
        EXPECT_EQ(wav.bits, 16);
        // 441 samples at 44100 per second last exactly 10 ms, and the sound must be longer than
        // that.
        EXPECT_GT(wav.samples.size(), 441u) << "at least 10 ms of sound";
        std::ifstream in(recipe);
        // A recipe that names no peak is held to -6 dB, so its loudest sample must land between
        // -6.5 and -5.5 dB.
        const double peak = nlohmann::json::parse(in).value("peak", -6.0);
        EXPECT_NEAR(PeakDbfs(wav), peak, 0.5);
    }
}

TEST(BuiltAssets, TheFontAndDataFilesAreCopied) {
    const fs::path font = BuiltAssets() / "fonts/DejaVuSans-Bold.ttf";
    const std::vector<uint8_t> bytes = ReadAll(font);
    ASSERT_GE(bytes.size(), 4u) << font;
    // The length is given explicitly because the signature contains zero bytes, at which a string
    // comparison would stop.
    EXPECT_EQ(std::memcmp(bytes.data(), "\x00\x01\x00\x00", 4), 0) << "a TrueType font";
    EXPECT_EQ(ReadAll(BuiltAssets() / "settings.json"), ReadAll(SourceRoot() / "assets/settings.json"));
    EXPECT_EQ(ReadAll(BuiltAssets() / "art/ui/panel.sprite.json"),
              ReadAll(SourceRoot() / "assets/art/ui/panel.sprite.json"));
}

TEST(BuiltAssets, TheRegistryLoadsTheBuiltPictures) {
    // The real codec has to be in place before the first sprite is requested, since these are true
    // PNG files.
    InstallSdlImageCodec();
    AssetRegistry registry(BuiltAssets());
    SpritePtr button = registry.GetSprite("ui/button_round");
    EXPECT_FALSE(registry.IsPlaceholder(button));
    EXPECT_EQ(button->rect(), (Rect{0, 0, 180, 180}));
    // The button is round: see-through in its corners, opaque in its middle.
    EXPECT_EQ(button->texture()->GetPixel32(2, 2).a, 0);
    EXPECT_EQ(button->texture()->GetPixel32(90, 95).a, 255);
    // The border comes from the copied panel.sprite.json, so this also shows that the settings
    // file ended up beside its picture.
    EXPECT_EQ(registry.GetSprite("ui/panel")->border(), (SpriteBorder{72, 72, 72, 72}));

    engine::test::LogLines log;
    SpritePtr missing = registry.GetSprite("Clothes/Hats/NoSuchHat");
    EXPECT_TRUE(registry.IsPlaceholder(missing));
    EXPECT_EQ(missing->texture()->width(), 128) << "the drawn placeholder picture";
}

// Runs the sound synthesiser on a recipe; returns its exit status and what it printed.
int Synthesise(const fs::path& recipe, const fs::path& output, std::string& printed) {
    // The quotes keep paths with spaces together, and "2>&1" joins error output to normal output
    // so that one pipe captures both.
    const std::string command = "python3 '" + (SourceRoot() / "tools/synth_sound.py").string() + "' '" +
                                recipe.string() + "' '" + output.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return -1;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, n);
    // The pipe is read to its end first, so the tool can finish writing before it is closed;
    // pclose then waits for it and returns its status.
    const int status = ::pclose(pipe);
    // A tool that was ended by a signal has no exit code and is reported as -1, like a pipe that
    // could not be opened.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SoundSynthesiser, LayersLandWhereTheRecipeTimesThem) {
    engine::test::AssetFolder folder;
    struct Case {
        const char* recipe;
        double seconds;
    };
    // The expected lengths follow from the timing. Three repeats end at 0.2 + 2 x 0.25 + 0.1 = 0.8
    // s. At tempo 120 a beat lasts 0.5 s, so 1 + 1/2 + 3/2 beats take 1.5 s and outlast the noise.
    // Steps in a sequence add up, 0.3 + 0.2 = 0.5 s, and an explicit length of 2 extends a 0.5 s
    // layer.
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "seconds": 0.1, "repeat": {"count": 3, "every": 0.25}, "delay": 0.2}]})",
         0.8},
        {R"({"tempo": 120, "layers": [{"notes": ["C5:1", "r:1/2", "E5+G5:3/2"]}, {"noise": "pink", "seconds": 0.5}]})",
         1.5},
        {R"({"layers": [{"sequence": [{"wave": "triangle", "from": "A4", "to": 220, "seconds": 0.3},
                                      {"wave": "sine", "seconds": 0.2, "wobble": {"rate": 8, "cents": 40}}]}]})",
         0.5},
        {R"({"length": 2, "peak": -14, "layers": [{"wave": "sine", "seconds": 0.5}]})", 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const fs::path recipe = folder.Write("recipe.json", c.recipe);
        const fs::path output = folder.root / "out/recipe.wav";
        std::string printed;
        ASSERT_EQ(Synthesise(recipe, output, printed), 0) << printed;
        const Wav wav = ReadWav(output);
        ASSERT_TRUE(wav.ok);
        // Samples divided by rate give seconds; the tolerance of 0.002 s is about 88 samples at
        // 44100 per second.
        EXPECT_NEAR(static_cast<double>(wav.samples.size()) / wav.rate, c.seconds, 0.002);
    }
}

TEST(SoundSynthesiser, RecipeMistakesNameTheFileAndThePlace) {
    engine::test::AssetFolder folder;
    struct Case {
        const char* recipe;
        const char* mention;
    };
    const Case cases[] = {
        {R"({"layers": [{"wave": "sine", "seconds": 0.1, "bandpas": [1000, 200]}]})",
         "layers[0]: unknown key 'bandpas'"},
        {R"({"layers": [{"notes": ["C5:1", "H5:1"]}]})", "layers[0].notes[1]: 'H5' is not a note name"},
        {R"({"layers": [{"noise": "pink", "seconds": 0.2, "repeat": {"count": 2, "every": 0.1}}]})",
         "repeat.every"},
        {R"({"layers": [{"wave": "sine"}]})", "layers[0].seconds: expected a number"},
        {R"({"layers": [{"wave": "sine", "noise": "pink", "seconds": 1}]})", "needs exactly one of"},
        {"{\"layers\": [\n", "line 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const fs::path recipe = folder.Write("broken.json", c.recipe);
        const fs::path output = folder.root / "broken.wav";
        std::string printed;
        EXPECT_EQ(Synthesise(recipe, output, printed), 1);
        EXPECT_NE(printed.find("broken.json"), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.mention), std::string::npos) << printed;
        // A rejected recipe must leave no sound file behind. The cases share one output name, so a
        // file left by an earlier case would also be noticed here.
        EXPECT_FALSE(fs::exists(output));
    }
}

}  // namespace
