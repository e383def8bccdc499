// Memory after a walk through every scene of the build list, as a headless run meets them (offscreen
// renderer, recording services): peak resident size and the decoded picture bytes the asset registry
// holds after each scene. Run: build/bench/SceneWalkBench (the walk runs once; the target is <= 150 MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

#include "engine/assets/AssetRegistry.h"
#include "engine/automation/GameHost.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/platform/services/fake/FakeServices.h"
#include "engine/services/Platform.h"
#include "engine/services/Settings.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"

namespace {

constexpr int FRAMES_PER_SCENE = 120;  // two seconds: built, started, its first animations running
constexpr double MB = 1024.0 * 1024.0;

double PeakResidentMB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0 / MB;  // ru_maxrss is in kilobytes on Linux
}

void BM_WalkEveryScene(benchmark::State& state) {
    auto& assets = engine::AssetRegistry::Get();
    engine::Settings settings = engine::Settings::Load(assets.root() / "settings.json");
    engine::PlatformOptions options;
    options.headless = true;
    options.windowWidth = static_cast<int>(state.range(0));
    options.windowHeight = static_cast<int>(state.range(1));
    options.assetDirectories = {assets.root().string()};
    auto platform = engine::CreateSdlPlatform(options);
    if (!platform) {
        state.SkipWithError("no offscreen surface");
        return;
    }
    engine::FakeServices fakes = engine::MakeFakeServices(settings);
    engine::MemoryPreferenceStore store;
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    engine::Prefs::SetStore(&store);
    engine::Prefs::SetInt(game::Constants::FIRST_START, 1);
    auto registration = [&settings](engine::Engine& e) {
        e.Provide<engine::Settings>(&settings);
        game::RegisterGame(e);
    };
    for (auto _ : state) {
        engine::HostOptions hostOptions;
        hostOptions.backends = engine::PlatformBackends(false);
        engine::GameHost host(hostOptions, platform.get(), store, clock, registration, &fakes.services);
        host.Boot();
        const std::vector<std::string> scenes = host.engine().scenes().buildList();
        std::printf("%-28s %12s %12s\n", "scene", "textures MB", "peak RSS MB");
        for (const std::string& scene : scenes) {
            host.engine().scenes().LoadScene(scene);
            for (int i = 0; i < FRAMES_PER_SCENE; ++i) {
                clock.AdvanceSeconds(1.0 / 60.0);
                host.Frame(1.0f / 60.0f);
            }
            const double textures = static_cast<double>(assets.DecodedTextureBytes()) / MB;
            std::printf("%-28s %12.1f %12.1f\n", scene.c_str(), textures, PeakResidentMB());
            state.counters["textures_MB_max"] = std::max(state.counters["textures_MB_max"].value, textures);
        }
        state.counters["scenes"] = static_cast<double>(scenes.size());
        host.Shutdown();
    }
    state.counters["peak_RSS_MB"] = PeakResidentMB();
    engine::Prefs::SetStore(nullptr);
}
// The reference portrait screen; the walk is long, so it runs once.
BENCHMARK(BM_WalkEveryScene)->Args({1080, 1920})->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
