#pragma once
// The tooth-brushing corner's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class BrushingTeethRoom : public RoomController<BrushingTeethRoom> {};

}  // namespace game
