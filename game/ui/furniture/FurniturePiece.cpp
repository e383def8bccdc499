#include "game/ui/furniture/FurniturePiece.h"

#include <cmath>
#include <numbers>

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace game {

void FurniturePiece::Start() {
    restScale_ = transform().localScale;
}

void FurniturePiece::Update() {
    if (hint) {
        const double phase = 2.0 * std::numbers::pi * time().time / HINT_PERIOD;
        const float grow = 1.0f + HINT_GROWTH * static_cast<float>(0.5 + 0.5 * std::sin(phase));
        transform().localScale = {restScale_.x * grow, restScale_.y * grow, restScale_.z};
    }
    const auto& in = input();
    if (in.touchCount() == 0) return;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (camera && engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, TOUCH_RAY_LENGTH) &&
        hit.gameObject() == &gameObject())
        Click();
}

void FurniturePiece::Click() {
    if (onClick) onClick();
}

bool FurniturePiece::CanPress(std::string* whyNot) const {
    if (gameObject().activeInHierarchy() && onClick) return true;
    if (whyNot) *whyNot = "the piece is hidden or does nothing";
    return false;
}

}  // namespace game
