#pragma once
// Builds a room's heads-up display on its canvas: room strip, top bar, panels and purchase panel.

#include "engine/scene/GameObject.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

// The potion cabinet belongs to the kitchen's HUD only.
UIButtonHandler& BuildHud(engine::GameObject& canvas, bool withPotionCabinet = false);

}  // namespace game
