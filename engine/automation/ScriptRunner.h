#pragma once
// Runs an automation script (a JSON list of steps) against the game at a fixed 1/60 s step.

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/automation/GameHost.h"
#include "engine/core/WallClock.h"

namespace engine {

struct ScriptResult {
    bool ok = true;
    std::string message;  // "step N: <what was expected>, found <what was found>" on failure
    // The script itself is at fault (unreadable, not JSON, unknown step, wrong argument), not the game.
    bool malformed = false;
};

class ScriptRunner {
  public:
    static constexpr float STEP = 1.0f / 60.0f;
    // A requested scene is built at the end of one frame and started in the next.
    static constexpr int FRAMES_TO_START = 2;
    // Longest "advance" (36 000 frames); longer waits move the wall clock with "clockAdvance".
    static constexpr double MAX_ADVANCE_SECONDS = 600.0;
    // Furthest "clockAdvance" moves the wall clock either way: a hundred years.
    static constexpr double MAX_CLOCK_ADVANCE_SECONDS = 100.0 * 365.25 * 86400.0;

    ScriptRunner(GameHost& host, ManualWallClock& clock);

    // Why a script file cannot be run (missing, not a file, unreadable, too large, a bad name), or
    // nothing; never throws.
    static std::optional<std::string> CheckFile(const std::filesystem::path& file);
    ScriptResult RunFile(const std::filesystem::path& file);
    ScriptResult Run(const nlohmann::json& script);

    // Runs frames, moving the wall clock with them.
    void Advance(int frames);

    // Further step kinds (added by the game: notifications and the like). The handler returns an empty
    // string on success or "<expected>, found <found>"; it throws ScriptInputError (or lets a JSON type
    // error through) for an argument it cannot use.
    using StepHandler = std::function<std::string(const nlohmann::json& argument)>;
    void AddStep(std::string kind, StepHandler handler);
    // The game the steps act on (steps that change its devices need it).
    GameHost& host() { return host_; }

  private:
    std::string RunStep(const nlohmann::json& step);
    bool IsKnownStep(const std::string& kind) const;
    GameObject* FindUnique(const std::string& name, bool includeInactive, std::string& error);
    std::optional<Vector2> ScreenPointOf(GameObject& object, std::string& error);

    GameHost& host_;
    ManualWallClock& clock_;
    std::map<std::string, StepHandler> extraSteps_;
};

}  // namespace engine
