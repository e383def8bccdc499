#pragma once
// The bedroom's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class BedRoom : public RoomController<BedRoom> {};

}  // namespace game
