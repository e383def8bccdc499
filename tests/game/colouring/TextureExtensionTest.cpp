// The paint bucket's fills on small drawn bitmaps: '.' white, '#' black line, 'r' red, 'F' the fill.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "game/colouring/TextureExtension.h"

namespace {

using engine::Color32;
using game::colouring::TextureExtension;

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 FILL{10, 200, 30, 255};

// Every character other than the three named ones becomes white, not just the dot.
Color32 Of(char c) {
    switch (c) {
        case '#':
            return BLACK;
        case 'r':
            return RED;
        case 'F':
            return FILL;
        default:
            return WHITE;
    }
}

// Rows are written top first, as they read; the pixel array keeps the bottom row first.
std::vector<Color32> Bitmap(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size());
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // it. Each row is then flipped: in a drawing of 4 rows the top one, y 0, goes to array row 4 -
    // 1 - 0 = 3.
    const int w = static_cast<int>(rows[0].size());
    std::vector<Color32> px(static_cast<size_t>(w * h));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px[static_cast<size_t>(x + (h - 1 - y) * w)] =
                Of(rows[static_cast<size_t>(y)][static_cast<size_t>(x)]);
    return px;
}

struct FillCase {
    const char* what;
    std::vector<std::string> before;
    int x, y;  // seed, y from the top row as drawn
    std::vector<std::string> after;
};

class AreaFill : public ::testing::TestWithParam<FillCase> {};

// The fill itself has no rule about lines: a seed on black recolours the connected black pixels,
// as one case shows. On the colouring screen a tap on a line does nothing, so that refusal has to
// come from the code that calls the fill.
TEST_P(AreaFill, PaintsExactlyTheFourConnectedRegion) {
    const FillCase& c = GetParam();
    auto px = Bitmap(c.before);
    const int w = static_cast<int>(c.before[0].size());
    const int h = static_cast<int>(c.before.size());
    // The seed is flipped in the same way as the rows: y 1 in a drawing of 5 rows becomes array
    // row 3. A seed outside the picture is passed on as it is, since the fill has to cope with it.
    TextureExtension::FloodFillArea(px.data(), w, h, c.x, h - 1 - c.y, FILL);
    EXPECT_EQ(px, Bitmap(c.after)) << c.what;
}

// The tests are named by index because GoogleTest allows only letters, digits and underscores in
// these names, while the descriptions contain spaces; they appear in the failure message instead.
INSTANTIATE_TEST_SUITE_P(
    Bitmaps, AreaFill,
    ::testing::Values(FillCase{"a diagonal one-pixel gap in a line does not leak",
                               {"...#....", "..#.....", ".#......", "#......."},
                               0,
                               0,
                               {"FFF#....", "FF#.....", "F#......", "#......."}},
                      FillCase{"a closed box fills inside only",
                               {"######", "#....#", "#.##.#", "#....#", "######"},
                               1,
                               1,
                               {"######", "#FFFF#", "#F##F#", "#FFFF#", "######"}},
                      FillCase{"the region reaches every edge of the picture",
                               {"....", ".##.", "...."},
                               3,
                               2,
                               {"FFFF", "F##F", "FFFF"}},
                      FillCase{"other colours bound the region like lines do",
                               {"..r..", "..r..", "rrr.."},
                               0,
                               0,
                               {"FFr..", "FFr..", "rrr.."}},
                      FillCase{"a region shaped like a U turning back under itself",
                               {"#.#.#", "#.#.#", "#...#", "#####"},
                               1,
                               0,
                               {"#F#F#", "#F#F#", "#FFF#", "#####"}},
                      FillCase{"a seed on a line fills that line's own pixels",
                               {"...", "###", "..."},
                               1,
                               1,
                               {"...", "FFF", "..."}},
                      FillCase{"a region already of the fill colour changes nothing",
                               {"FF.", "F#.", "..."},
                               0,
                               0,
                               {"FF.", "F#.", "..."}},
                      FillCase{
                          "a seed outside the picture changes nothing", {"..", ".."}, 5, 0, {"..", ".."}},
                      FillCase{"a one-pixel picture", {"."}, 0, 0, {"F"}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(BorderFill, StopsAtTheBorderColourWhateverElseItCrosses) {
    auto px = Bitmap({"#####", "#.r.#", "#r.r#", "#####"});
    // The seed is given in array rows here: y 2 of 4 is the second row as drawn. Red does not
    // bound this fill, unlike the area fill, so red and white inside the box are all painted.
    TextureExtension::FloodFillBorder(px.data(), 5, 4, 1, 2, FILL, BLACK);
    EXPECT_EQ(px, Bitmap({"#####", "#FFF#", "#FFF#", "#####"}));
    // The fill colour may already be inside: visited pixels, not colours, end the runs.
    auto again = Bitmap({"#####", "#FFF#", "#####"});
    // Returns 3 although no colour changes, because the pixels reached are counted. The area fill,
    // in contrast, leaves a region of the fill colour alone.
    EXPECT_EQ(TextureExtension::FloodFillBorder(again.data(), 5, 3, 2, 1, FILL, BLACK), 3);
    auto onBorder = Bitmap({"#.", ".."});
    // Array row 1 of 2 is the top row, so the seed is the black corner itself and nothing may be
    // painted.
    EXPECT_EQ(TextureExtension::FloodFillBorder(onBorder.data(), 2, 2, 0, 1, FILL, BLACK), 0);
}

// The span fill against the plain rule (every 4-neighbour of the same colour, one at a time) on random
// scribbles: same pixels, same count.
TEST(AreaFill, MatchesThePixelByPixelRuleOnRandomScribbles) {
    // A fixed seed gives the same scribbles on every run. The remainders below keep it so with any
    // standard library, since the generator's output is fixed by the standard but that of its
    // distributions is not.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        const int w = 5 + static_cast<int>(random() % 40), h = 5 + static_cast<int>(random() % 40);
        std::vector<Color32> px(static_cast<size_t>(w * h), WHITE);
        for (auto& p : px)
            if (random() % 100 < 35) p = (random() % 3 == 0) ? RED : BLACK;
        const int sx = static_cast<int>(random() % static_cast<unsigned>(w));
        const int sy = static_cast<int>(random() % static_cast<unsigned>(h));
        auto expected = px;
        // Pixels are only white, red or black at this point, so the reference is never the fill
        // colour. The loop below depends on that: a painted pixel no longer matches and is not
        // visited again, which is what makes it end.
        const Color32 ref = expected[static_cast<size_t>(sx + sy * w)];
        std::vector<std::pair<int, int>> todo{{sx, sy}};
        int64_t count = 0;
        while (!todo.empty()) {
            auto [x, y] = todo.back();
            todo.pop_back();
            // The bounds are tested before the pixel is read, because neighbours are pushed
            // without a check and may lie outside the picture.
            if (x < 0 || y < 0 || x >= w || y >= h || !(expected[static_cast<size_t>(x + y * w)] == ref))
                continue;
            // Painted when taken off the list, not when pushed. A pixel may wait there several
            // times, but only the first visit paints and counts it.
            expected[static_cast<size_t>(x + y * w)] = FILL;
            ++count;
            todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
        }
        EXPECT_EQ(TextureExtension::FloodFillArea(px.data(), w, h, sx, sy, FILL), count);
        // Stops at the first round that differs, so the message names the scribble to look at.
        ASSERT_EQ(px, expected) << "round " << round;
    }
}

}  // namespace
