#pragma once
// The stage's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class StageRoom : public RoomController<StageRoom> {};

}  // namespace game
