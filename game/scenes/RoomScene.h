#pragma once
// Builds a room scene: backdrop, camera, HUD with the coin counter, loading overlay and the empty
// objects the room's own parts attach to.

#include <string>

#include "engine/scene/Scene.h"

namespace game {

struct RoomDescription {
    std::string name;
    std::string backdrop;  // art path, e.g. "rooms/kitchen"
};

void BuildRoomScene(engine::Scene& scene, const RoomDescription& room);

}  // namespace game
