#pragma once
// Boots the game on an engine, runs its frames, and can end and boot it again on the same store.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/WallClock.h"
#include "engine/scene/Engine.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

struct HostOptions {
    uint64_t seed = 1;
    std::string firstScene;  // empty: build position 0
    // The device backends every engine of the run is built with (the host picks them).
    EngineBackends backends;
};

// Registers the game's scenes and build list and hands services to a freshly created engine.
using GameRegistration = std::function<void(Engine&)>;

class GameHost {
  public:
    // services may be null (engine tests); otherwise they are handed to every engine and pumped each frame.
    GameHost(HostOptions options, Platform* platform, PreferenceStore& store, WallClock& clock,
             GameRegistration registration, Services* services = nullptr);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Creates the engine and requests the first scene (it exists after the first frame). False when the
    // first scene is unknown.
    bool Boot();
    // Ends the run: OnApplicationQuit, every scene unloaded, the store flushed.
    void Shutdown();
    // Shutdown, then Boot again on the same store and clock (the first scene of the build list).
    bool Restart();

    Engine& engine() { return *engine_; }
    bool running() const { return engine_ != nullptr; }
    Platform* platform() const { return platform_; }
    PreferenceStore& store() { return store_; }
    Services* services() const { return services_; }
    WallClock& clock() { return clock_; }

    // One frame: window events, the engine's frame, presenting it. Returns false once the game asked to
    // quit or the window was closed.
    bool Frame(float unscaledDelta);
    // Application pause and resume, as the window being minimised and restored sends them.
    void SetPaused(bool paused);
    int bootCount() const { return bootCount_; }

  private:
    HostOptions options_;
    Platform* platform_;
    PreferenceStore& store_;
    WallClock& clock_;
    GameRegistration registration_;
    Services* services_;
    std::unique_ptr<Engine> engine_;
    int bootCount_ = 0;
    bool restartFromBuildStart_ = false;
};

}  // namespace engine
