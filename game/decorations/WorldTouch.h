#pragma once
// Whether this frame's first touch began on a world object (its collider or one under it), seen through
// the main camera and not over the interface: how the room's decorations take pokes.

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"

namespace game {

bool TouchBeganOn(const engine::Input& input, const engine::GameObject& object);

}  // namespace game
