// The game binary: options, platform, store and clock, then the frame loop (windowed or automated).
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <utility>

#include "app/AppOptions.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/automation/GameHost.h"
#include "engine/automation/HeadlessSteps.h"
#include "engine/automation/Monkey.h"
#include "engine/automation/ScriptRunner.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/platform/services/desktop/DesktopServices.h"
#include "engine/platform/services/fake/FakeServices.h"
#include "engine/platform/sqlite/DataFolderLock.h"
#include "engine/platform/sqlite/SqlitePreferenceStore.h"
#include "engine/services/Settings.h"
#include "engine/showcase/EngineShowcase.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SavedStateFiles.h"
#include "game/GameRegistration.h"
#include "game/ui/DevTools.h"

namespace fs = std::filesystem;

namespace {

// An environment variable that is set but empty counts as unset. With XDG_DATA_HOME=/x the result
// is /x/lumi; without it the folder goes under HOME, and with neither under the current directory.
fs::path DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "lumi";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lumi";
    return fs::current_path() / "lumi-data";
}

// Returns the code it was given, so a caller can report and leave in one statement. Bad input and
// failed setup use 2; a run that started but failed uses 1.
int Fail(const std::string& line, int code) {
    std::fprintf(stderr, "lumi: %s\n", line.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!parsed) return Fail(error, 2);
    const app::AppOptions& options = *parsed;
    if (options.help) {
        std::fputs(app::UsageText(), stdout);
        return 0;
    }
    // The script is checked before the data folder is created or cleared, so a script refused here
    // costs no saved state.
    if (!options.script.empty())
        if (auto why = engine::ScriptRunner::CheckFile(options.script)) return Fail(*why, 2);

    // A write past `ulimit -f` must fail like a full disk (the store keeps the change), not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    const fs::path dataDir = options.dataDir.empty() ? DefaultDataDir() : fs::path(options.dataDir);
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) return Fail("cannot create the data folder " + dataDir.string() + ": " + ec.message(), 2);
    // Taken before saved state is removed or opened, and declared before the store so that it
    // outlives it.
    engine::DataFolderLock dataLock;
    std::string lockError;
    switch (dataLock.Take(dataDir, lockError)) {
        case engine::DataFolderLock::Result::Held:
            break;
        case engine::DataFolderLock::Result::TakenByOther:
            return Fail(lockError, 2);
        // Being unable to lock is only a warning and the game goes on; a folder held by another
        // process ends the run.
        case engine::DataFolderLock::Result::NotPossible:
            engine::Log::Warning(lockError);
            break;
    }
    // This has to happen between taking the lock and opening the store: earlier it could delete
    // files another process is using, later it would pull them from under the open store.
    if (options.freshData && !engine::SavedStateFiles::Remove(dataDir, error)) return Fail(error, 2);

    auto store = engine::SqlitePreferenceStore::Open(dataDir / engine::SavedStateFiles::STORE_FILE);

    // Headless runs move the wall clock with the frames, starting from the real local time.
    engine::SystemWallClock systemClock;
    engine::ManualWallClock manualClock(systemClock.Now(), systemClock.UtcOffsetTicks());
    // The two clocks are different types, so one side is cast to the base class to give the
    // conditional a common type. It yields a reference, so moving manualClock later also moves the
    // time the game sees.
    engine::WallClock& clock = options.headless ? static_cast<engine::WallClock&>(manualClock) : systemClock;

    const fs::path assetRoot = engine::AssetRegistry::Get().root();
    engine::Settings settings;
    try {
        settings = engine::Settings::Load(assetRoot / "settings.json");
    } catch (const engine::SettingsError& e) {
        return Fail(e.what(), 2);
    }

    engine::PlatformOptions platformOptions;
    platformOptions.headless = options.headless;
    platformOptions.windowWidth = options.width;
    platformOptions.windowHeight = options.height;
    platformOptions.title = settings.app.productName;
    platformOptions.assetDirectories = {assetRoot.string()};
    auto platform = engine::CreateSdlPlatform(platformOptions);
    if (!platform) {
        return Fail(options.headless ? "cannot create the offscreen surface"
                                     : "cannot open a window; run headless with --headless (see --help)",
                    2);
    }

    // Headless runs use the recording fakes, so scripts can check what the game asked of the platform.
    engine::FakeServices fakeServices = engine::MakeFakeServices(settings);
    // Stays default-constructed in a headless run, where the fakes are used instead, so no desktop
    // service is made there.
    engine::Services desktopServices;
    if (!options.headless) desktopServices = engine::MakeDesktopServices(settings, dataDir, &clock);
    engine::Services& services = options.headless ? fakeServices.services : desktopServices;
    // The game turns the screen for landscape mini-games; the window (or offscreen surface) follows.
    if (services.device) {
        engine::Platform* window = platform.get();
        // The handler keeps a plain pointer to the platform, which is declared before both service
        // sets and so is destroyed after them. Only LandscapeLeft counts as landscape; any other
        // orientation turns the window back to portrait.
        services.device->SetOrientationHandler([window](engine::Orientation o) {
            window->SetLandscape(o == engine::Orientation::LandscapeLeft);
        });
    }

    engine::DataFolder dataFolder(dataDir);
    bool restartRequested = false;  // by the developer keys' wipe, done between two frames
    // Screenshots go to a sibling of the data folder: /home/me/save gives
    // /home/me/save-screenshots. The callback only sets the flag, because it runs from inside the
    // game and the restart has to wait until the frame is over.
    game::DevToolsOptions devOptions{dataDir.parent_path() / (dataDir.filename().string() + "-screenshots"),
                                     [&restartRequested] { restartRequested = true; }};
    // Settings and the data folder are provided before RegisterGame, so they are already there
    // when the game registers. The captures are references to locals declared before the host,
    // which keeps them alive as long as it.
    auto registration = [&settings, &dataFolder, &options, &devOptions](engine::Engine& e) {
        e.Provide<engine::Settings>(&settings);
        e.Provide<engine::DataFolder>(&dataFolder);
        game::RegisterGame(e);
        if (options.dev) game::DevTools::Enable(e, devOptions);
        // The engine's own visual check, reachable with --scene EngineShowcase.
        engine::RegisterEngineShowcase(e.scenes());
    };

    engine::HostOptions hostOptions;
    hostOptions.seed = options.seedGiven ? options.seed : 1;
    hostOptions.firstScene = options.scene;
    // Headless runs stay silent and hear the fake microphone.
    hostOptions.backends = engine::PlatformBackends(!options.headless);
    // The host works with the platform, store, clock and services owned by main; being declared
    // after them, it is destroyed first.
    engine::GameHost host(hostOptions, platform.get(), *store, clock, registration, &services);
    if (!host.Boot()) return Fail("cannot start in scene '" + options.scene + "': no such scene", 2);

    int code = 0;
    // A script wins over the monkey, and both over a plain headless run. ParseOptions forces
    // headless for the first two, so manualClock is the very clock the host was given.
    if (!options.script.empty()) {
        engine::ScriptRunner runner(host, manualClock);
        engine::AddHeadlessSteps(runner, fakeServices, dataDir);
        runner.Advance(engine::ScriptRunner::FRAMES_TO_START);
        engine::ScriptResult result = runner.RunFile(options.script);
        if (!result.ok) {
            std::fprintf(stderr, "lumi: %s\n", result.message.c_str());
            code = result.malformed ? 2 : 1;  // a broken script is bad input, not a failed check
        }
    } else if (options.monkey >= 0) {
        // The monkey shares the engine's seed, so one --seed value fixes both the touches and the
        // game's random numbers.
        engine::Monkey monkey(host, manualClock, hostOptions.seed);
        engine::MonkeyReport report = monkey.Run(options.monkey);
        std::printf(
            "monkey: %d frames, %d taps, %d swipes, %d presses, %d back keys, %d restarts, %d scenes\n",
            report.frames, report.taps, report.swipes, report.presses, report.backKeys, report.restarts,
            report.scenesSeen);
        std::printf("monkey: %s\n", engine::DescribeScenes(report).c_str());
        if (report.errors > 0) {
            std::fprintf(stderr, "lumi: monkey run logged %d error(s), first: %s\n", report.errors,
                         report.firstError.c_str());
            code = 1;
        }
    } else if (options.headless) {
        engine::ScriptRunner runner(host, manualClock);
        // Without --frames a headless run lasts 120 frames, two seconds at 1/60 s each; --frames 0
        // advances none.
        runner.Advance(options.frames >= 0 ? options.frames : 120);
    } else {
        auto last = std::chrono::steady_clock::now();
        int frames = 0;
        // A negative count short-circuits the test and runs until the host stops. With --frames 3
        // the counter is compared as 0, 1 and 2, giving three frames.
        while (options.frames < 0 || frames++ < options.frames) {
            auto now = std::chrono::steady_clock::now();
            float dt = std::chrono::duration<float>(now - last).count();
            last = now;
            if (!host.Frame(dt)) break;
            // The flag is cleared as it is read, so one request causes one restart, and it is
            // handled only after Frame has returned.
            if (std::exchange(restartRequested, false) && !host.Restart()) break;
            // While paused, the loop waits for an event instead of spinning at full frame rate.
            if (host.engine().applicationPaused()) platform->WaitForEvent(100);
            // The deadline counts from the start of the frame, so 5 ms of work leaves about 11.7
            // ms of sleep, and a frame that overran does not sleep at all.
            std::this_thread::sleep_until(now + std::chrono::microseconds(16'666));
        }
    }
    // The picture is taken before Shutdown because the handler belongs to the running engine. A
    // missing handler counts as a failed write, but an exit code already set by the script or
    // monkey is kept.
    if (!options.screenshot.empty() && host.running()) {
        auto& handler = host.engine().screenshotHandler;
        if (!handler || !handler(options.screenshot))
            code = code ? code : Fail("could not write " + options.screenshot, 1);
    }
    host.Shutdown();
    return code;
}
