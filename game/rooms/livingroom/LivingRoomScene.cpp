#include "game/frame/RoomBuilders.h"
#include "game/rooms/livingroom/LivingRoom.h"

namespace game {

void BuildLivingRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<LivingRoom>();
}

}  // namespace game
