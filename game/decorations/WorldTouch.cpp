/*
 * Rules out the cheap cases first, then casts a ray from the main camera through the touch.
 */
#include "game/decorations/WorldTouch.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"

namespace game {

namespace {
constexpr float TOUCH_RAY_LENGTH = 100.0f;
}

bool TouchBeganOn(const engine::Input& input, const engine::GameObject& object) {
    if (input.touchCount() == 0) return false;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return false;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // The order matters: the camera is checked before use, and the hit is read only after a
    // successful cast.
    return camera &&
           engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, TOUCH_RAY_LENGTH) &&
           hit.gameObject() && hit.gameObject()->transform().IsChildOf(object.transform());
}

}  // namespace game
