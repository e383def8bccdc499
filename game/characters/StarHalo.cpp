/*
 * Moves the object along an ellipse around the local position it had at Start.
 */
#include "game/characters/StarHalo.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

namespace game {

void StarHalo::Start() {
    centre_ = transform().localPosition;
}

void StarHalo::Update() {
    // Scaled by frame time, and wrapped at a full turn so the float does not grow and lose
    // precision.
    angle_ = std::fmod(angle_ + turnsPerSecond * 2.0f * engine::math::PI * time().deltaTime,
                       2.0f * engine::math::PI);
    transform().localPosition =
        centre_ + engine::Vector3{radius.x * std::cos(angle_), radius.y * std::sin(angle_), 0.0f};
}

}  // namespace game
