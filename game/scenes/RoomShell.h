#pragma once
// The frame of a scene whose own contents come later: its backdrop and its name small in a corner
// (the registration adds the persistent objects, camera and loading overlay).

#include <string>

#include "engine/scene/Scene.h"

namespace game {

void BuildRoomShell(engine::Scene& scene, const std::string& backdropPath);

}  // namespace game
