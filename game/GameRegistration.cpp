#include "game/GameRegistration.h"

namespace game {

void RegisterGame(engine::Engine& engine) {
    auto& scenes = engine.scenes();
    // The start-up scene comes first; the rooms follow with their own issue.
    scenes.Register("Splash", [](engine::Scene& scene) { scene.CreateObject("Splash"); });
    scenes.SetBuildList({"Splash"});
}

}  // namespace game
