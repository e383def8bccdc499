/*
 * Answers whether the first finger came down on a given object in this frame, by casting a ray
 * from the main camera through the touch.
 */
#include "game/rooms/WorldTap.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace game {

bool WorldTap::Began(const engine::GameObject& object) {
    const auto& in = object.engine().input();
    if (in.touchCount() == 0) return false;
    // Further fingers are ignored, and a touch that began on the interface is rejected before the
    // ray is cast.
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return false;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // A hit on another object's collider gives false, as does a missing camera.
    return camera && engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, RAY_LENGTH) &&
           hit.gameObject() == &object;
}

}  // namespace game
