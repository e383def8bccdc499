#include "game/frame/RoomBuilders.h"
#include "game/rooms/playground/PlaygroundRoom.h"

namespace game {

void BuildPlaygroundRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<PlaygroundRoom>();
}

}  // namespace game
