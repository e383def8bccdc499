#include "game/frame/RoomBuilders.h"
#include "game/rooms/kitchen/KitchenRoom.h"

namespace game {

void BuildKitchenRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<KitchenRoom>();
}

}  // namespace game
