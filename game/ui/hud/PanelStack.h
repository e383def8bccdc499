#pragma once
// Keeps one card on screen at a time: while a panel opened over another is showing, the card under it is
// hidden (its dim stays), so no title or close button of the card below shows through.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class UIButtonHandler;

class PanelStack : public engine::Component {
  public:
    // Reads the HUD's panels; call once they are built.
    static PanelStack& Attach(UIButtonHandler& hud);

    void LateUpdate() override;

  private:
    struct Cover {
        engine::GameObject* parent = nullptr;
        engine::GameObject* card = nullptr;  // the parent's card, found while it is closed
        std::vector<engine::GameObject*> children;
    };
    std::vector<Cover> covers_;
};

}  // namespace game
