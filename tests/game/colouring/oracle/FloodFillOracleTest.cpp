// The paint bucket against an outside implementation: OpenCV's flood fill with zero tolerance and four
// neighbours must paint exactly the same pixels from the same seeds, on our own line art, on the X
// bitmaps of Debian's xbitmaps package (when installed) and on random blotches.
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include <bit>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/ImageFile.h"
#include "engine/platform/sdl/SdlImageCodec.h"
#include "game/colouring/TextureExtension.h"

namespace {

using engine::Color32;
using game::colouring::TextureExtension;

struct Picture {
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

// OpenCV fills one- or three-channel pictures; a whole RGBA pixel as one 32-bit integer compares exactly
// as our packed words do.
std::vector<int32_t> Packed(const std::vector<Color32>& pixels) {
    std::vector<int32_t> words(pixels.size());
    std::memcpy(words.data(), pixels.data(), pixels.size() * sizeof(Color32));
    return words;
}

// Fills both pictures from (x, y) with colour fill and checks they stay identical, pixel for pixel.
void FillBothAndCompare(Picture& ours, std::vector<int32_t>& theirs, int x, int y, Color32 fill) {
    // OpenCV repaints a region already of the fill colour and counts it; we leave it alone.
    const bool same = ours.pixels[static_cast<size_t>(x + y * ours.width)] == fill;
    const int64_t painted =
        TextureExtension::FloodFillArea(ours.pixels.data(), ours.width, ours.height, x, y, fill);
    cv::Mat mat(ours.height, ours.width, CV_32SC1, theirs.data());
    const int area = cv::floodFill(mat, cv::Point(x, y), cv::Scalar(std::bit_cast<int32_t>(fill)), nullptr,
                                   cv::Scalar(0), cv::Scalar(0), 4);
    if (!same) {
        EXPECT_EQ(painted, area) << ours.name << " seed " << x << "," << y;
    }
    ASSERT_EQ(std::memcmp(ours.pixels.data(), theirs.data(), theirs.size() * sizeof(int32_t)), 0)
        << ours.name << ": pixels differ after the fill from " << x << "," << y;
}

// A run of fills in different colours from scattered seeds on one picture, each compared with OpenCV's.
void CompareFills(Picture picture, int seeds, unsigned seed) {
    std::vector<int32_t> theirs = Packed(picture.pixels);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> px(0, picture.width - 1), py(0, picture.height - 1), channel(0, 255);
    const Color32 palette[] = {{255, 107, 107, 255}, {126, 217, 87, 255}, {74, 163, 255, 255},
                               {255, 255, 255, 255}, {0, 0, 0, 255},      {255, 207, 63, 128}};
    for (int i = 0; i < seeds; ++i) {
        const Color32 fill =
            i % 3 == 2 ? Color32{static_cast<uint8_t>(channel(random)), static_cast<uint8_t>(channel(random)),
                                 static_cast<uint8_t>(channel(random)), 255}
                       : palette[static_cast<size_t>(i) % std::size(palette)];
        FillBothAndCompare(picture, theirs, px(random), py(random), fill);
        if (::testing::Test::HasFatalFailure()) return;
    }
}

TEST(FloodFillOracle, OurLineArtPicturesFillAsOpenCvDoes) {
    engine::InstallSdlImageCodec();
    int compared = 0;
    for (int n = 1; n <= 12; ++n) {
        const std::filesystem::path file =
            std::filesystem::path(LUMI_PICTURE_DIR) / ("image" + std::to_string(n) + "_1.png");
        Picture picture{file.filename().string()};
        engine::ImageData image;
        std::string error;
        ASSERT_TRUE(engine::ImageFile::Decode(file, image, error)) << error;
        picture.width = image.width;
        picture.height = image.height;
        picture.pixels = std::move(image.pixels);
        CompareFills(std::move(picture), 40, static_cast<unsigned>(n));
        if (HasFatalFailure()) return;
        ++compared;
    }
    EXPECT_EQ(compared, 12);
}

// An X bitmap: "#define name_width 16", "#define name_height 16", then the bytes of each row, lowest bit
// leftmost, rows padded to whole bytes; a set bit is ink.
Picture ReadXbm(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    Picture picture{file.filename().string()};
    std::smatch m;
    if (std::regex_search(source, m, std::regex(R"(_width\s+(\d+))"))) picture.width = std::stoi(m[1]);
    if (std::regex_search(source, m, std::regex(R"(_height\s+(\d+))"))) picture.height = std::stoi(m[1]);
    const size_t open = source.find('{');
    std::vector<uint8_t> bytes;
    const std::string body = open == std::string::npos ? "" : source.substr(open);
    const std::regex hex(R"(0[xX]([0-9a-fA-F]{1,2}))");
    for (auto it = std::sregex_iterator(body.begin(), body.end(), hex); it != std::sregex_iterator(); ++it)
        bytes.push_back(static_cast<uint8_t>(std::stoi((*it)[1], nullptr, 16)));
    const int stride = (picture.width + 7) / 8;
    if (picture.width <= 0 || picture.height <= 0 ||
        bytes.size() < static_cast<size_t>(stride * picture.height))
        return {};
    picture.pixels.resize(static_cast<size_t>(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const bool ink = (bytes[static_cast<size_t>(y * stride + x / 8)] >> (x % 8)) & 1;
            picture.pixels[static_cast<size_t>(x + y * picture.width)] =
                ink ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255};
        }
    return picture;
}

TEST(FloodFillOracle, DebianXBitmapsFillAsOpenCvDoes) {
    const std::filesystem::path folder = "/usr/include/X11/bitmaps";
    const char* names[] = {"escherknot", "mensetmanus", "xsnow", "sorceress", "woman", "flagup", "xlogo64"};
    if (!std::filesystem::exists(folder / "escherknot"))
        GTEST_SKIP() << "Debian's xbitmaps package is not installed (no " << folder.string()
                     << "/escherknot): apt-get install xbitmaps to compare on its line art";
    int compared = 0;
    for (const char* name : names) {
        if (!std::filesystem::exists(folder / name)) continue;
        Picture picture = ReadXbm(folder / name);
        ASSERT_FALSE(picture.pixels.empty()) << "cannot read the X bitmap " << name;
        CompareFills(std::move(picture), 400, 7);
        if (HasFatalFailure()) return;
        ++compared;
    }
    EXPECT_GE(compared, 3);
}

// Blotches of three colours, a pixel wide here and there: many short spans, turns and diagonal contacts.
TEST(FloodFillOracle, RandomBlotchesFillAsOpenCvDoes) {
    std::mt19937 random(2024);
    for (int round = 0; round < 6; ++round) {
        Picture picture{"blotches" + std::to_string(round), 97 + round * 13, 61 + round * 7};
        std::uniform_int_distribution<int> colour(0, round % 2 == 0 ? 1 : 2);
        const Color32 colours[] = {{255, 255, 255, 255}, {0, 0, 0, 255}, {255, 0, 0, 255}};
        picture.pixels.resize(static_cast<size_t>(picture.width * picture.height));
        for (auto& p : picture.pixels) p = colours[colour(random)];
        CompareFills(std::move(picture), 300, static_cast<unsigned>(round));
        if (HasFatalFailure()) return;
    }
}

}  // namespace
