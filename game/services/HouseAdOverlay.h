#pragma once
// Draws the full-screen advertisement of a desktop ad network (the stand-in for a real network's own
// screen): a friendly card with a countdown and a close button that appears when the ad may be closed.

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class IAdNetwork;
}

namespace game {

class HouseAdOverlay : public engine::Component {
  public:
    engine::GameObject* canvas = nullptr;  // inactive while no ad shows
    engine::Text* countdown = nullptr;
    engine::Button* closeButton = nullptr;

    void LateUpdate() override;
    void OnButton_Close();

    // Builds the overlay on its own object, which survives scene loads with its owner.
    static HouseAdOverlay& Create(engine::GameObject& owner);

  private:
    engine::IAdNetwork* Showing() const;
};

}  // namespace game
