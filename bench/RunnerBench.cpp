// A minute of submarine-runner play, simulation only: frame times (median and p99) and the heap
// allocations made by the frames once the run is under way (the world is pooled: the target is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/scene/Engine.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"

namespace {
std::atomic<long> allocations{0};
}

// The counting allocator pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

constexpr float FRAME = 1.0f / 60;
constexpr int MINUTE = 3600;
constexpr int WARM_UP = 600;  // the first ten seconds: every pool has been used once

void BM_RunnerMinute(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    engine::Engine e{clock, 7, engine::PlatformBackends(false)};
    engine::Prefs::SetStore(&store);
    engine::Prefs::SetInt(game::Constants::FIRST_START, 1);
    game::RegisterGame(e);
    e.screen() = {1920, 1080, 160.0f};
    std::vector<double> times;
    times.reserve(MINUTE);
    long steady = 0;
    for (auto _ : state) {
        e.scenes().LoadScene(game::Constants::MINI_GAME_1);
        e.Frame(FRAME);
        e.Frame(FRAME);
        game::MiniGame1GUIManager::instance->OnPlayButtonClicked();
        auto* sub = game::MiniGame1PlayerManager::instance;
        times.clear();
        long before = 0;
        for (int i = 0; i < MINUTE; ++i) {
            sub->playerVulnerability = game::PlayerVulnerability::Disabled;  // a run that lasts the minute
            if (i == WARM_UP) before = allocations.load();
            const auto start = std::chrono::steady_clock::now();
            e.Frame(FRAME);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        steady = allocations.load() - before;
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["p99_ms"] = times[times.size() * 99 / 100];
    state.counters["steady_allocations"] = static_cast<double>(steady);
    engine::Prefs::SetStore(nullptr);
}
BENCHMARK(BM_RunnerMinute)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
