#pragma once
// What every mini-game scene shares beyond the registration's frame: the camera's colour, a wallet
// without a counter (so the payout reaches the coins), the canvas and the way back to the menu (the
// screen turns through ScreenOrientation).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "game/minigames/kit/MiniGameSwitches.h"

namespace game::minigame {

struct Frame {
    engine::GameObject& canvas;  // the interface canvas ("Canvas")
    engine::Camera& camera;
};

// Builds the common objects.
Frame BuildFrame(engine::Scene& scene, engine::Color background);

// Every mini-game is left to the menu at once, without an overlay or an advertisement.
void LoadMenu(engine::Engine& engine);

// A looping music object under parent ("backgroundMusic" unless named otherwise) that plays while active.
engine::GameObject& AddMusic(engine::GameObject& parent, const char* clipPath,
                             const char* name = "backgroundMusic");

// Plays effects on one source while the game's sound switch is on; a new sound cuts the previous one.
struct EffectPlayer {
    engine::AudioSource* source = nullptr;
    const MiniGameSwitches* switches = nullptr;
    void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
};

}  // namespace game::minigame
