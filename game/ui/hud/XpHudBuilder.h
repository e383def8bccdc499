#pragma once
// Builds the experience overlay of a room's HUD: the level strip with its mini player, the
// level-complete panel and the circular cover, all hidden until a level-up.

#include "engine/scene/GameObject.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

// Draws over the HUD's own panels, under the flying coins and the loading overlay.
inline constexpr int XP_OVERLAY_SORTING_ORDER = 450;

// Needs the HUD's experience bar (imageXpBarFill, textXpLevel) already built on the canvas.
void BuildXpHud(engine::GameObject& canvas, UIButtonHandler& hud);

}  // namespace game
