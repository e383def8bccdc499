#pragma once
// A piece of the room's picture that takes taps on its own collider: a touch that begins on it (not on
// the interface) this frame.

#include "engine/scene/GameObject.h"

namespace game {

struct WorldTap {
    WorldTap() = delete;
    static constexpr float RAY_LENGTH = 100.0f;

    // Whether a touch began over this object's collider in this frame.
    static bool Began(const engine::GameObject& object);
};

}  // namespace game
