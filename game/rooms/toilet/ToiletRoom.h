#pragma once
// The toilet's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class ToiletRoom : public RoomController<ToiletRoom> {};

}  // namespace game
