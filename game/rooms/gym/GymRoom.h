#pragma once
// The gym's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class GymRoom : public RoomController<GymRoom> {};

}  // namespace game
