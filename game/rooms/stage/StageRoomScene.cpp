#include "game/frame/RoomBuilders.h"
#include "game/rooms/stage/StageRoom.h"

namespace game {

void BuildStageRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<StageRoom>();
}

}  // namespace game
