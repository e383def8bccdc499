// The paint bucket's span fill: a whole 2048 x 2048 picture, a maze of one-pixel corridors at that size,
// and the colouring screen's own 720 x 1200 cases (most of a picture, one small cell, a long spiral),
// each of the latter also through OpenCV's flood fill when it is installed; the end of the run prints
// our time over OpenCV's for each case.
#include <benchmark/benchmark.h>

#include <bit>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#ifdef LUMI_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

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

// The horizontal runs of the region 4-connected to (x, y): what a span fill walks.
int64_t CountSpans(const std::vector<Color32>& picture, int w, int h, int x, int y) {
    std::vector<Color32> work = picture;
    const Color32 mark{1, 2, 3, 4};
    TextureExtension::FloodFillArea(work.data(), w, h, x, y, mark);
    int64_t spans = 0;
    for (int row = 0; row < h; ++row)
        for (int i = 0; i < w; ++i)
            if (work[static_cast<size_t>(i + row * w)] == mark &&
                (i == 0 || !(work[static_cast<size_t>(i - 1 + row * w)] == mark)))
                ++spans;
    return spans;
}

// Fills the same region again and again: fill(work, colour) paints and returns the pixels painted.
template <class Fill>
void Repeat(benchmark::State& state, int64_t spans, Fill fill) {
    bool odd = false;
    int64_t painted = 0;
    for (auto _ : state) {
        // Alternate the colour so every round repaints the same region from its current colour.
        painted = fill(odd ? RED : BLUE);
        odd = !odd;
    }
    state.counters["pixels"] = static_cast<double>(painted);
    if (spans > 0) state.counters["spans"] = static_cast<double>(spans);
    state.SetItemsProcessed(state.iterations() * painted);
}

void Run(benchmark::State& state, std::vector<Color32> picture, int w, int h, int x, int y,
         bool spans = false) {
    std::vector<Color32> work = picture;
    Repeat(state, spans ? CountSpans(picture, w, h, x, y) : 0, [&](Color32 colour) {
        const int64_t painted = TextureExtension::FloodFillArea(work.data(), w, h, x, y, colour);
        benchmark::DoNotOptimize(work.data());
        return painted;
    });
}

#ifdef LUMI_HAVE_OPENCV
// OpenCV's flood fill with zero tolerance and four neighbours over the same RGBA pixels, each pixel one
// 32-bit integer (OpenCV fills one or three channels; this compares whole pixels as ours does).
void RunOpenCv(benchmark::State& state, std::vector<Color32> picture, int w, int h, int x, int y) {
    std::vector<Color32> work = picture;
    cv::Mat mat(h, w, CV_32SC1, static_cast<void*>(work.data()));
    Repeat(state, 0, [&](Color32 colour) {
        const int painted = cv::floodFill(mat, cv::Point(x, y), cv::Scalar(std::bit_cast<int32_t>(colour)),
                                          nullptr, cv::Scalar(0), cv::Scalar(0), 4);
        benchmark::DoNotOptimize(work.data());
        return static_cast<int64_t>(painted);
    });
}
#endif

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
// The three screen cases, each timed through ours and, when built with it, OpenCV's fill.
struct Case {
    const char* name;
    std::vector<Color32> (*picture)(int, int);
    int x;
    int y;
};
const Case CASES[] = {
    {"Region80", Framed, 360, 600},
    {"SmallCell", Cell, 370, 610},
    {"Spiral", Spiral, 1, 1},
};

void RegisterScreenCases() {
    for (const Case& c : CASES) {
        benchmark::RegisterBenchmark(
            (std::string("BM_Picture720x1200_") + c.name).c_str(),
            [c](benchmark::State& state) { Run(state, c.picture(720, 1200), 720, 1200, c.x, c.y, true); })
            ->Unit(benchmark::kMicrosecond);
#ifdef LUMI_HAVE_OPENCV
        benchmark::RegisterBenchmark(
            (std::string("BM_OpenCv720x1200_") + c.name).c_str(),
            [c](benchmark::State& state) { RunOpenCv(state, c.picture(720, 1200), 720, 1200, c.x, c.y); })
            ->Unit(benchmark::kMicrosecond);
#endif
    }
}

// The usual console table, keeping each run's time per round so the ratios can follow it.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        // With repetitions the median stands for the case (the machine may be shared).
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (median || (run.run_type == Run::RT_Iteration && !medians.count(run.run_name.str())))
                times[run.run_name.str()] = run.GetAdjustedRealTime();
            if (median) medians.insert(run.run_name.str());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    void PrintRatios() const {
        for (const Case& c : CASES) {
            const auto ours = times.find(std::string("BM_Picture720x1200_") + c.name);
            const auto theirs = times.find(std::string("BM_OpenCv720x1200_") + c.name);
            if (ours == times.end() || theirs == times.end() || theirs->second <= 0.0) continue;
            std::printf("%-10s ours / OpenCV = %.3f\n", c.name, ours->second / theirs->second);
        }
    }
    std::map<std::string, double> times;
    std::set<std::string> medians;
};

BENCHMARK(BM_FullPicture2048)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Maze2048)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    RegisterScreenCases();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
