#include "game/frame/RoomBuilders.h"
#include "game/rooms/gym/GymRoom.h"

namespace game {

void BuildGymRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<GymRoom>();
}

}  // namespace game
