// Cost of the engine's frame: an empty frame with 1000 idle components, and process start to first frame.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/scene/Engine.h"

// POSIX leaves this declaration to the program; it hands the bench's own environment to the
// spawned game.
extern char** environ;

namespace {

// The empty override leaves the engine's own per-component cost as what is measured.
struct Idle : engine::Component {
    void Update() override {}
};

// Each of 100 parents carries one component and has nine children with one each: 100 x (9 + 1) =
// 1000.
void BM_EmptyFrameWith1000IdleComponents(benchmark::State& state) {
    engine::ManualWallClock clock(engine::DateTime::FromCivil(2027, 1, 1));
    engine::Engine e(clock);
    e.scenes().Register("Idle", [](engine::Scene& s) {
        for (int i = 0; i < 100; ++i) {
            auto& parent = s.CreateObject("Parent" + std::to_string(i));
            for (int k = 0; k < 9; ++k) parent.CreateChild("Child").AddComponent<Idle>();
            parent.AddComponent<Idle>();
        }
    });
    e.scenes().LoadScene("Idle");
    // Two untimed frames let the scene be built and started, so the loop measures only the steady
    // state.
    e.Frame(1.0f / 60);
    e.Frame(1.0f / 60);
    for (auto _ : state) e.Frame(1.0f / 60);
    state.counters["components"] = static_cast<double>(e.componentCount());
}
BENCHMARK(BM_EmptyFrameWith1000IdleComponents)->Unit(benchmark::kMicrosecond);

// The game binary sits next to the bench folder in the build tree.
std::string GameBinary() {
    // Linux's link to the running program gives its real path; build/bench/FrameBench leads to
    // build/lumi.
    auto self = std::filesystem::canonical("/proc/self/exe").parent_path();
    return (self.parent_path() / "lumi").string();
}

void BM_ProcessStartToFirstFrameHeadless(benchmark::State& state) {
    const std::string binary = GameBinary();
    const std::string dataDir = (std::filesystem::temp_directory_path() / "lumi-bench-start").string();
    for (auto _ : state) {
        std::vector<std::string> args{binary, "--headless", "--data-dir", dataDir, "--frames", "1"};
        // These pointers refer into the strings of args, which must stay unchanged until the
        // spawn; the list ends with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, binary.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("cannot start the game binary");
            break;
        }
        int status = 0;
        // Waiting puts the child's whole life, exit included, into the measured time, and keeps
        // two runs from sharing the data folder at once.
        waitpid(pid, &status, 0);
        // Death by a signal counts as failure just like a nonzero exit code.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game binary failed");
            break;
        }
    }
}
BENCHMARK(BM_ProcessStartToFirstFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
