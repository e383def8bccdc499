#include "game/frame/RoomBuilders.h"
#include "game/rooms/brushing/BrushingTeethRoom.h"

namespace game {

void BuildBrushingTeethRoom(engine::Scene&, engine::GameObject& controller) {
    controller.AddComponent<BrushingTeethRoom>();
}

}  // namespace game
