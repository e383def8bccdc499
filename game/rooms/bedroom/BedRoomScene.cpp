#include "game/frame/RoomBuilders.h"
#include "game/rooms/bedroom/BedRoom.h"

namespace game {

void BuildBedRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<BedRoom>();
}

}  // namespace game
