// A room as the player meets it: building the living room (HUD with its level strip, both pets) and
// one steady frame in it while the pet idles (no drawing: the game thread's own work).
#include <benchmark/benchmark.h>

#include "engine/core/WallClock.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/platform/sdl/SdlImageCodec.h"
#include "engine/platform/sdl/SdlTextRasterizer.h"
#include "engine/scene/Engine.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/frame/Constants.h"

namespace {

using game::Constants;

struct Room {
    engine::MemoryPreferenceStore store;
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    engine::Engine e{clock, 7, engine::PlatformBackends(false)};

    explicit Room(int xp) {
        engine::InstallSdlImageCodec();
        engine::InstallSdlTextRasterizer({});
        engine::Prefs::SetStore(&store);
        engine::Prefs::SetInt(Constants::FIRST_START, 1);
        engine::Prefs::SetInt(Constants::XP_LEVEL, xp);
        game::RegisterGame(e);
    }
    ~Room() { engine::Prefs::SetStore(nullptr); }
};

void BM_LoadLivingRoom(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    room.e.scenes().LoadScene(Constants::LIVINGROOM);  // pictures decoded once, as after the first visit
    room.e.Frame(1.0f / 60);
    for (auto _ : state) {
        room.e.scenes().LoadScene(Constants::KITCHENROOM);
        room.e.Frame(1.0f / 60);
        room.e.scenes().LoadScene(Constants::LIVINGROOM);
        room.e.Frame(1.0f / 60);  // built at the end of this frame
        room.e.Frame(1.0f / 60);  // and started in this one
    }
    state.SetLabel("kitchen and back, built and started");
}
BENCHMARK(BM_LoadLivingRoom)->Arg(0)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_FrameInLivingRoom(benchmark::State& state) {
    Room room(static_cast<int>(state.range(0)));
    room.e.scenes().LoadScene(Constants::LIVINGROOM);
    for (int i = 0; i < 60; ++i) room.e.Frame(1.0f / 60);
    for (auto _ : state) room.e.Frame(1.0f / 60);
    state.counters["components"] = static_cast<double>(room.e.componentCount());
}
BENCHMARK(BM_FrameInLivingRoom)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
