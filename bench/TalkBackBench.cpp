// Talk-back on the game thread: from the tap that stops the recording to the playback's start (cutting
// the clip out of the microphone's ring and starting the voice; the pitch is the mixer's work).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/WallClock.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/scene/Engine.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/GameRegistration.h"
#include "game/characters/Character.h"
#include "game/characters/VoiceRecording.h"
#include "game/frame/Constants.h"

namespace {

using game::Constants;
using game::VoiceRecording;

void BM_StopTapToPlayback(benchmark::State& state) {
    engine::MemoryPreferenceStore store;
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    engine::Engine e{clock, 7, engine::PlatformBackends(false)};
    engine::Prefs::SetStore(&store);
    engine::Prefs::SetInt(Constants::FIRST_START, 1);
    engine::Prefs::SetInt(Constants::XP_LEVEL, 300);
    game::RegisterGame(e);
    e.scenes().LoadScene(Constants::LIVINGROOM);
    for (int i = 0; i < 60; ++i) e.Frame(1.0f / 60);
    const auto frames = static_cast<int>(state.range(0) * 60 - 1);  // the stop comes before the limit
    for (auto _ : state) {
        VoiceRecording& voice = *VoiceRecording::instance;
        for (int i = 0; i < 600 && !voice.StartRecording(); ++i) e.Frame(1.0f / 60);  // until it idles
        if (!voice.isRecording) {
            state.SkipWithError(
                ("the pet does not listen: " + game::Character::instance->CurrentStateName(0)).c_str());
            break;
        }
        for (int i = 0; i < frames; ++i) e.Frame(1.0f / 60);
        const auto start = std::chrono::steady_clock::now();
        voice.StopRecording();
        voice.PlaySound();
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        voice.AbortAll();
        for (int i = 0; i < 20; ++i) e.Frame(1.0f / 60);  // back to idling
    }
    state.SetLabel("seconds recorded: " + std::to_string(state.range(0)));
    engine::Prefs::SetStore(nullptr);
}
BENCHMARK(BM_StopTapToPlayback)
    ->Arg(2)
    ->Arg(30)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(20)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
