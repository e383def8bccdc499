#pragma once
// The room's furniture window: a full-screen sheet with its title, the coin balance and the way back;
// the room's furniture pieces are browsed here.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

class FurnitureWindow : public engine::Component {
  public:
    static constexpr const char* TITLE = "Furniture";
    static constexpr const char* EMPTY_TEXT = "New furniture is on its way!";

    engine::Text* coinText = nullptr;
    engine::Button* backButton = nullptr;
    engine::Text* emptyText = nullptr;  // shown while the room has no furniture to browse

    // Shows the saved coin balance.
    void UpdateCoinText();

    // Builds the hidden window on the canvas as the object "furnitureUpgradeWindowPanel"; back calls onBack.
    static FurnitureWindow& Create(engine::GameObject& canvas, std::function<void()> onBack);
};

}  // namespace game
