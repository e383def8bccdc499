#pragma once
// A bare engine on a manual clock for the engine's own tests, with a helper to run frames.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/PlatformBackends.h"
#include "engine/scene/Engine.h"

namespace test {

struct TestEngine {
    static constexpr float FRAME = 1.0f / 60.0f;
    engine::ManualWallClock clock{engine::DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    // An engine as the tests' host builds one: real 2D physics, silent sound, the fake microphone.
    static std::unique_ptr<engine::Engine> Create(engine::WallClock& clock) {
        return std::make_unique<engine::Engine>(clock, 7, engine::PlatformBackends(false));
    }
    std::unique_ptr<engine::Engine> engine = Create(clock);

    engine::Engine* operator->() { return engine.get(); }
    void Frames(int n, float dt = FRAME) {
        for (int i = 0; i < n; ++i) engine->Frame(dt);
    }
    // Registers a scene and loads it at once (one frame).
    void LoadBuilt(const std::string& name, engine::SceneBuilder builder) {
        engine->scenes().Register(name, std::move(builder));
        engine->scenes().LoadScene(name);
        engine->Frame(FRAME);
    }
};

// A shared event log that test components append to.
struct EventLog {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    void Clear() { lines.clear(); }
};

}  // namespace test
