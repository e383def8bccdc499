// The paint bucket's span fill: a whole 2048 x 2048 picture, a maze of one-pixel corridors at that size,
// and the colouring screen's own 720 x 1200 cases (most of a picture, one small cell, a long spiral).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/Color32.h"
#include "game/colouring/TextureExtension.h"

namespace {

using engine::Color32;
using game::colouring::TextureExtension;

constexpr Color32 WHITE{255, 255, 255, 255};
constexpr Color32 BLACK{0, 0, 0, 255};
constexpr Color32 RED{255, 80, 80, 255};
constexpr Color32 BLUE{80, 80, 255, 255};

// Corridors one pixel wide between one-pixel walls, joined at alternate ends: every row is its own span.
std::vector<Color32> Maze(int w, int h) {
    std::vector<Color32> px(static_cast<size_t>(w * h), WHITE);
    for (int y = 1; y < h; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? w - 1 : 0;
        for (int x = 0; x < w; ++x)
            if (x != gap) px[static_cast<size_t>(x + y * w)] = BLACK;
    }
    return px;
}

// A square spiral corridor two pixels wide with one-pixel walls.
std::vector<Color32> Spiral(int w, int h) {
    std::vector<Color32> px(static_cast<size_t>(w * h), WHITE);
    auto wall = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<size_t>(x + y * w)] = BLACK;
    };
    int l = 0, b = 0, r = w - 1, t = h - 1;
    while (r - l > 6 && t - b > 6) {
        wall(l, b, r, b);
        wall(r, b, r, t);
        wall(l + 3, t, r, t);
        wall(l + 3, b + 3, l + 3, t);
        l += 3;
        b += 3;
        r -= 3;
        t -= 3;
        wall(l, b, r - 3, b);
        l += 3;
        b += 3;
    }
    return px;
}

void Run(benchmark::State& state, std::vector<Color32> picture, int w, int h, int x, int y) {
    std::vector<Color32> work = picture;
    bool odd = false;
    int64_t painted = 0;
    for (auto _ : state) {
        // Alternate the colour so every round repaints the same region from its current colour.
        painted = TextureExtension::FloodFillArea(work.data(), w, h, x, y, odd ? RED : BLUE);
        odd = !odd;
        benchmark::DoNotOptimize(work.data());
    }
    state.counters["pixels"] = static_cast<double>(painted);
    state.SetItemsProcessed(state.iterations() * painted);
}

void BM_FullPicture2048(benchmark::State& state) {
    Run(state, std::vector<Color32>(2048 * 2048, WHITE), 2048, 2048, 1024, 1024);
}
void BM_Maze2048(benchmark::State& state) {
    Run(state, Maze(2048, 2048), 2048, 2048, 0, 0);
}

// The colouring screen's picture: about 80 % of it in one region (a frame of lines around it).
std::vector<Color32> Framed(int w, int h) {
    std::vector<Color32> px(static_cast<size_t>(w * h), WHITE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x < 36 || y < 60 || x >= w - 36 || y >= h - 60) px[static_cast<size_t>(x + y * w)] = BLACK;
    return px;
}
std::vector<Color32> Cell(int w, int h) {
    std::vector<Color32> px(static_cast<size_t>(w * h), WHITE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x % 20 == 0 || y % 20 == 0) px[static_cast<size_t>(x + y * w)] = BLACK;
    return px;
}
void BM_Picture720x1200_Region80(benchmark::State& state) {
    Run(state, Framed(720, 1200), 720, 1200, 360, 600);
}
void BM_Picture720x1200_SmallCell(benchmark::State& state) {
    Run(state, Cell(720, 1200), 720, 1200, 370, 610);
}
void BM_Picture720x1200_Spiral(benchmark::State& state) {
    Run(state, Spiral(720, 1200), 720, 1200, 1, 1);
}

BENCHMARK(BM_FullPicture2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Maze2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Picture720x1200_Region80)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Picture720x1200_SmallCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Picture720x1200_Spiral)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
