#pragma once
// The playground's room controller; its activities come here as they are built.

#include "game/rooms/RoomController.h"

namespace game {

class PlaygroundRoom : public RoomController<PlaygroundRoom> {};

}  // namespace game
