#pragma once
// Keyboard shortcuts for developers: never in a player's build, only when the host enables them (the
// game binary's --dev option). They wipe the saved state, add coins and experience, empty or fill every
// energy, pulse the vibrator, save numbered screenshots and step the time scale.

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"

namespace game {

struct DevToolsOptions {
    std::filesystem::path screenshotFolder;  // numbered captures go here (made when the first is taken)
    std::function<void()> requestRestart;    // boots the game again after a wipe (the host does it)
};

class DevTools : public engine::Component {
  public:
    static constexpr engine::Key WIPE = engine::Key::Num0;
    static constexpr engine::Key COINS = engine::Key::C;
    static constexpr engine::Key EXPERIENCE = engine::Key::X;
    static constexpr engine::Key EMPTY_ENERGIES = engine::Key::E;
    static constexpr engine::Key FILL_ENERGIES = engine::Key::R;
    static constexpr engine::Key VIBRATE = engine::Key::V;
    static constexpr engine::Key SCREENSHOT = engine::Key::P;
    static constexpr engine::Key TIME_SCALE = engine::Key::T;
    static constexpr int COINS_STEP = 100;
    static constexpr int EXPERIENCE_STEP = 100;
    static constexpr std::array<float, 3> TIME_SCALES{0.25f, 1.0f, 4.0f};
    static constexpr const char* OBJECT_NAME = "DevTools";

    static inline DevTools* instance = nullptr;
    DevToolsOptions options;
    int screenshotNumber = 0;  // the last capture's number in this run

    // Puts the tools into every scene this engine loads (once; they survive scene loads).
    static void Enable(engine::Engine& engine, DevToolsOptions options);

    void Awake() override;
    void Update() override;

    void WipeSavedState();
    void AddCoins();
    void AddExperience();
    void SetAllEnergies(float value);
    void Vibrate();
    // The path written, empty when the capture failed.
    std::string TakeScreenshot();
    void StepTimeScale();
};

}  // namespace game
