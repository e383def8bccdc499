/*
 * Sets its object's local height once, at Start, by whether the pet is grown up.
 */
#include "game/rooms/kitchen/FoodColliderPosition.h"

#include "engine/scene/Transform.h"
#include "game/frame/GrownUp.h"

namespace game {

void FoodColliderPosition::Start() {
    transform().localPosition = {0.0f, IsGrownUp() ? GROWN_UP_Y : BABY_Y, 0.0f};
}

}  // namespace game
