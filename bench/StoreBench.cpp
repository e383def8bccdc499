// Cost of one durable preference write on the game thread, with the background checkpointer running, and
// the largest write-ahead log each run leaves on disk (wal_max_kb).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sqlite/SqlitePreferenceStore.h"

namespace {
using Clock = std::chrono::steady_clock;

constexpr int KEYS = 16;
// A busy frame writes a handful of keys, then the game draws for a few milliseconds.
constexpr int WRITES_PER_FRAME = 8;
constexpr auto FRAME_GAP = std::chrono::milliseconds(2);

// A fresh store in its own folder, removed when the benchmark ends.
class BenchStore {
  public:
    BenchStore()
        : folder(std::filesystem::temp_directory_path() /
                 ("lumi-store-bench-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        store = engine::SqlitePreferenceStore::Open(folder / "prefs.db");
        for (int i = 0; i < KEYS; ++i) keys.push_back("benchKey" + std::to_string(i));
    }
    ~BenchStore() {
        store.reset();
        std::filesystem::remove_all(folder);
    }
    bool IsSqlite() const { return !store->SavingFails(); }

    std::filesystem::path folder;
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    std::vector<std::string> keys;
};

double PercentileMicros(std::vector<double>& nanos, double fraction) {
    auto at = nanos.begin() + static_cast<std::ptrdiff_t>(fraction * static_cast<double>(nanos.size() - 1));
    std::nth_element(nanos.begin(), at, nanos.end());
    return *at / 1000.0;
}

// The write-ahead log's size now (0 while it does not exist).
double LogBytes(const std::filesystem::path& folder) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(folder / "prefs.db-wal", ec);
    return ec ? 0.0 : static_cast<double>(size);
}

void ReportPercentiles(benchmark::State& state, std::vector<double>& nanos) {
    if (nanos.empty()) return;
    state.counters["p50_us"] = PercentileMicros(nanos, 0.50);
    state.counters["p99_us"] = PercentileMicros(nanos, 0.99);
    state.counters["max_us"] = PercentileMicros(nanos, 1.0);
}

// Times each write alone; with a frame gap the idle time between frames is left out of the figures.
template <typename Write>
void MeasureWrites(benchmark::State& state, bool paced, Write write) {
    BenchStore bench;
    if (!bench.IsSqlite()) {
        state.SkipWithError("the SQLite store could not be opened");
        return;
    }
    std::vector<double> nanos;
    nanos.reserve(static_cast<std::size_t>(state.max_iterations));
    double largestLog = 0;
    int i = 0;
    for (auto _ : state) {
        const std::string& key = bench.keys[static_cast<std::size_t>(i % KEYS)];
        const auto start = Clock::now();
        write(*bench.store, key, i);
        const auto elapsed = std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        state.SetIterationTime(elapsed / 1e9);
        nanos.push_back(elapsed);
        largestLog = std::max(largestLog, LogBytes(bench.folder));  // outside the timed part
        if (paced && ++i % WRITES_PER_FRAME == 0) std::this_thread::sleep_for(FRAME_GAP);
        if (!paced) ++i;
    }
    ReportPercentiles(state, nanos);
    state.counters["wal_max_kb"] = largestLog / 1024.0;
}

void WriteInt(engine::PreferenceStore& store, const std::string& key, int i) {
    store.SetInt(key, i);
}

void WriteString(engine::PreferenceStore& store, const std::string& key, int i) {
    store.SetString(key, "KitchenRoom/" + std::to_string(i));
}

void BM_SetIntPaced(benchmark::State& state) {
    MeasureWrites(state, true, WriteInt);
}
void BM_SetStringPaced(benchmark::State& state) {
    MeasureWrites(state, true, WriteString);
}
// Back to back with no idle time: the checkpointer cannot catch up, the worst case for the log.
void BM_SetIntBurst(benchmark::State& state) {
    MeasureWrites(state, false, WriteInt);
}

// Flush waits for a synced checkpoint: the price of the wallet's explicit save.
void BM_FlushAfterWrite(benchmark::State& state) {
    BenchStore bench;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.store->SetInt(bench.keys[0], ++i);
        state.ResumeTiming();
        bench.store->Flush();
    }
}

BENCHMARK(BM_SetIntPaced)->Iterations(4000)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetStringPaced)
    ->Iterations(4000)
    ->Repetitions(3)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetIntBurst)->Iterations(20000)->Repetitions(3)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushAfterWrite)->Iterations(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
