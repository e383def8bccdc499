#pragma once
// The frame of a scene whose own contents come later: its backdrop, the persistent objects, the
// loading overlay and its name small in a corner.

#include <string>

#include "engine/scene/Scene.h"

namespace game {

void BuildRoomShell(engine::Scene& scene, const std::string& backdropPath);

}  // namespace game
