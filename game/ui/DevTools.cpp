/*
 * Turns key presses into direct changes of the game's state for testing. Enable() hooks scene
 * loading and creates one persistent object, whose Update() polls the keys and calls the matching
 * action. Coins, experience and energies go through the live component when there is one and
 * otherwise straight to the saved values, so the keys also work in scenes without those
 * components.
 */
#include "game/ui/DevTools.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/services/Services.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/FrustumCorners.h"
#include "game/frame/Rooms.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"

namespace game {

void DevTools::Enable(engine::Engine& engine, DevToolsOptions options) {
    // The listener captures the engine by reference, so the engine must outlive it; the options
    // are copied into the listener.
    engine.scenes().AddSceneLoadedListener([&engine, options](engine::Scene& scene) {
        // Awake() binds instance, which makes later scene loads stop here instead of creating a
        // second set of tools.
        if (instance) return;
        engine::GameObject& object = scene.CreateObject(OBJECT_NAME);
        engine.DontDestroyOnLoad(object);
        object.AddComponent<DevTools>().options = options;
        object.AddComponent<FrustumCorners>();
    });
}

void DevTools::Awake() {
    BindInstance(instance);
}

void DevTools::Update() {
    const engine::Input& in = input();
    if (in.GetKeyDown(WIPE)) WipeSavedState();
    if (in.GetKeyDown(COINS)) AddCoins();
    if (in.GetKeyDown(EXPERIENCE)) AddExperience();
    if (in.GetKeyDown(EMPTY_ENERGIES)) SetAllEnergies(0.0f);
    if (in.GetKeyDown(FILL_ENERGIES)) SetAllEnergies(EnergyHandler::MAX_ENERGY);
    if (in.GetKeyDown(VIBRATE)) Vibrate();
    if (in.GetKeyDown(SCREENSHOT)) TakeScreenshot();
    if (in.GetKeyDown(TIME_SCALE)) StepTimeScale();
}

void DevTools::WipeSavedState() {
    engine::Prefs::DeleteAll();
    // Saving at once puts the wipe into storage before the restart is requested.
    engine::Prefs::Save();
    engine::Log::Info("dev: saved state wiped");
    // The long-lived components hold copies of what was saved: only a fresh boot forgets them.
    if (options.requestRestart) options.requestRestart();
}

void DevTools::AddCoins() {
    if (Wallet::instance)
        Wallet::instance->IncreaseCoins(COINS_STEP);
    else
        Wallet::Deposit(COINS_STEP);
}

// The fallback writes the saved points itself and therefore has to apply the upper limit here.
void DevTools::AddExperience() {
    if (XpLevel::instance)
        XpLevel::instance->IncreaseXpValue(EXPERIENCE_STEP);
    else
        engine::Prefs::SetInt(Constants::XP_LEVEL,
                              std::min(XpLevel::Points() + EXPERIENCE_STEP, Constants::MAX_XP_LEVEL));
}

void DevTools::SetAllEnergies(float value) {
    for (const std::string& energy : Rooms::Energies()) {
        // AddEnergy takes a difference, not a target: with 40 stored and a target of 0, the change
        // is -40.
        const float change = value - EnergyHandler::StoredEnergy(energy);
        if (EnergyHandler::instance)
            EnergyHandler::instance->AddEnergy(energy, change);
        else
            engine::Prefs::SetFloat(energy, value);
    }
}

void DevTools::Vibrate() {
    auto* services = engine().Service<engine::Services>();
    // Both the service and its device are optional; without either, the key does nothing.
    if (services && services->device) services->device->Vibrate();
}

// Without a capture handler or a folder it returns an empty path before touching the disk.
std::string DevTools::TakeScreenshot() {
    if (!engine().screenshotHandler || options.screenshotFolder.empty()) return {};
    std::error_code error;
    std::filesystem::create_directories(options.screenshotFolder, error);
    std::string path;
    // Numbered on from the captures already there, so a new run never writes over an old one.
    do {
        char name[32];
        // The number goes up before use, so the first name tried is screenshot_0001.png. If 0001
        // to 0003 exist, the loop ends at 0004, and the next capture in this run goes on from
        // there.
        std::snprintf(name, sizeof name, "screenshot_%04d.png", ++screenshotNumber);
        path = (options.screenshotFolder / name).string();
    } while (std::filesystem::exists(path, error));
    if (!engine().screenshotHandler(path)) {
        engine::Log::Warning("dev: could not write " + path);
        return {};
    }
    engine::Log::Info("dev: screenshot " + path);
    return path;
}

void DevTools::StepTimeScale() {
    float& scale = engine().time().timeScale;
    // A scale that is not in the table, such as 0, leaves next at 0 and so becomes 0.25. From
    // there the steps are 1, 4 and back to 0.25.
    size_t next = 0;
    // Exact float comparison works here because the scale set below is copied from this same
    // table.
    for (size_t i = 0; i < TIME_SCALES.size(); ++i)
        if (scale == TIME_SCALES[i]) next = (i + 1) % TIME_SCALES.size();
    scale = TIME_SCALES[next];
    engine::Log::Info("dev: time scale " + std::to_string(scale));
}

}  // namespace game
