#pragma once
// The living room's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class LivingRoom : public RoomController<LivingRoom> {};

}  // namespace game
