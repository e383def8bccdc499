#pragma once
// A tap on a world object that is part of the room's picture: the first touch of this frame began on the
// object's collider (or one under it), seen through the main camera, and not on the interface.

#include "engine/core/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

constexpr float WORLD_TAP_RAY_LENGTH = 100.0f;

bool TouchBeganOn(const engine::Input& input, const engine::GameObject& object);
// The same for the object a component sits on.
bool TappedThisFrame(const engine::Component& owner);

}  // namespace game
