#pragma once
// Builds the room's furniture window: the coin balance and the way back at the top, and over the room
// strip's place a shelf with the variant's title, its padlock, the buy button, the arrows of the slot
// being browsed and one picture per slot of the room.

#include <functional>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/ui/furniture/FurnitureUtils.h"

namespace game {

struct FurnitureWindow {
    FurnitureWindow() = delete;

    // The hidden window on the canvas as "furnitureUpgradeWindowPanel", and beside it the room's
    // FurnitureUtils (returned, with the window as its window); back calls onBack.
    static FurnitureUtils& Create(engine::GameObject& canvas, std::function<void()> onBack);
    // Shows a variant in its slot's round picture; a surface's full rectangle is fitted inside the circle.
    static void ShowSlotPicture(engine::Image& picture, engine::SpritePtr sprite, bool surface);
};

}  // namespace game
