#include "game/frame/RoomBuilders.h"
#include "game/rooms/toilet/ToiletRoom.h"

namespace game {

void BuildToiletRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<ToiletRoom>();
}

}  // namespace game
