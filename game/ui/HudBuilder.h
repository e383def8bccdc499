#pragma once
// Builds a room's heads-up display on its canvas, part by part (game/ui/hud/), for its row of the room table.

#include "engine/scene/GameObject.h"
#include "game/frame/Rooms.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

UIButtonHandler& BuildHud(engine::GameObject& canvas, const Room& room);

}  // namespace game
