#pragma once
// A tap on a world object that is part of the room's picture: the first touch of this frame began on the
// object's collider, seen through the main camera, and not on the interface.

#include "engine/scene/Component.h"

namespace game {

constexpr float WORLD_TAP_RAY_LENGTH = 100.0f;

bool TappedThisFrame(const engine::Component& owner);

}  // namespace game
