#pragma once
// The kitchen's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class KitchenRoom : public RoomController<KitchenRoom> {};

}  // namespace game
