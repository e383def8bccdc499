#pragma once
// Turns the screen for a mini-game while its scene is loaded: the orientation is set when the component
// starts and portrait comes back when it goes, wherever the player goes next.

#include "engine/scene/Component.h"
#include "engine/services/IDeviceService.h"

namespace engine {
class Engine;
}

namespace game {

class ScreenOrientation : public engine::Component {
  public:
    engine::Orientation orientation = engine::Orientation::LandscapeLeft;

    void Start() override;
    void OnDestroy() override;

    // Asks the device service for the orientation (no device: nothing happens).
    static void Set(engine::Engine& engine, engine::Orientation orientation);
};

}  // namespace game
