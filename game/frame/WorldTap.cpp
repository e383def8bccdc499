/*
 * Casts a ray from the main camera through the frame's first touch and checks that the collider it
 * meets belongs to the asked object; other fingers are ignored.
 */
#include "game/frame/WorldTap.h"

#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"

namespace game {

bool TouchBeganOn(const engine::Input& input, const engine::GameObject& object) {
    if (input.touchCount() == 0) return false;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return false;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    // The order matters: the camera is tested before use, and hit is read only after a strike.
    return camera &&
           engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, WORLD_TAP_RAY_LENGTH) &&
           hit.gameObject() && hit.gameObject()->transform().IsChildOf(object.transform());
}

bool TappedThisFrame(const engine::Component& owner) {
    return TouchBeganOn(owner.input(), owner.gameObject());
}

}  // namespace game
