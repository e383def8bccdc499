/*
 * Feeds a sound file to the game's microphone and sets how permission requests are answered. The
 * microphone step resolves the path under the assets folder, decodes the file and hands the clip
 * to a fake backend on the engine's audio system. A bad path or answer throws, while a missing
 * sound or audio system is returned as a failed expectation.
 */
#include "engine/automation/MicrophoneSteps.h"

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophoneBackend.h"
#include "engine/audio/WavReader.h"
#include "engine/automation/GameHost.h"
#include "engine/automation/StepArguments.h"
#include "engine/scene/Engine.h"
#include "engine/services/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Refuses empty and rooted paths and those with a ".." component. The check works on the path's
// text and does not look at the disk.
fs::path AssetPath(Engine& engine, const std::string& relative) {
    const fs::path path(relative);
    bool inside = !relative.empty() && path.is_relative() && !path.has_root_name();
    for (const fs::path& part : path) inside = inside && part != "..";
    if (!inside)
        throw ScriptInputError("microphoneInput needs a path inside the assets folder, found " +
                               step::Quote(relative));
    const auto* settings = engine.Service<Settings>();
    // Without a Settings service the folder is "assets" under the working directory.
    return (settings ? settings->assetsDir : fs::path("assets")) / path;
}

}  // namespace

void AddMicrophoneSteps(ScriptRunner& runner, FakePermissionService& permissions) {
    runner.AddStep("microphoneInput", [&runner](const json& arg) -> std::string {
        // The engine is fetched on each run because GameHost replaces it on every boot; a
        // reference kept from registration would dangle after a restart.
        Engine& engine = runner.host().engine();
        const fs::path file = AssetPath(engine, step::Text(arg, "microphoneInput"));
        // The sound is decoded before the backend is touched, so a file that fails to load leaves
        // the current microphone in place.
        auto voice = WavReader::Load(file);
        if (!voice) return "a WAV file at " + step::Quote(file.string()) + ", found none that reads";
        auto* audio = engine.FindSystem<AudioSystem>();
        if (!audio) return "an audio system, found none";
        audio->microphone().SetBackend(std::make_unique<FakeMicrophoneBackend>(std::move(voice)));
        return {};
    });
    runner.AddStep("permission", [&permissions](const json& arg) -> std::string {
        // The answer stays set on the service until another permission step changes it, so this
        // step belongs before the action that makes the game ask.
        const std::string answer = step::Text(arg, "permission");
        if (answer == "grant") {
            permissions.SetAnswer(PermissionAnswer::Grant);
        } else if (answer == "deny") {
            permissions.SetAnswer(PermissionAnswer::Deny);
        } else if (answer == "later") {
            permissions.SetAnswer(PermissionAnswer::Later);
        } else {
            throw ScriptInputError("permission needs \"grant\", \"deny\" or \"later\", found " +
                                   step::Quote(answer));
        }
        return {};
    });
}

}  // namespace engine
