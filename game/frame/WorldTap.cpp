#include "game/frame/WorldTap.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

bool TappedThisFrame(const engine::Component& owner) {
    const auto& in = owner.input();
    if (in.touchCount() == 0) return false;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return false;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    return camera &&
           engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, WORLD_TAP_RAY_LENGTH) &&
           hit.gameObject() == &owner.gameObject();
}

}  // namespace game
