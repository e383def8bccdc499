#pragma once
// Builds a room scene from its row of the room table: backdrop, both pets, the room's own controller and
// parts, the HUD with the coin counter and, where the pet speaks, the speech balloon.

#include "engine/scene/Scene.h"
#include "game/frame/Rooms.h"

namespace game {

void BuildRoomScene(engine::Scene& scene, const Room& room);

}  // namespace game
