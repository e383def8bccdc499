#include "game/frame/RoomBuilders.h"
#include "game/rooms/bathroom/BathRoom.h"

namespace game {

void BuildBathRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<BathRoom>();
}

}  // namespace game
