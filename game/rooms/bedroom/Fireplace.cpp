#include "game/rooms/bedroom/Fireplace.h"

#include "engine/animation/SpriteAnimation.h"
#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

namespace game {

void Fireplace::Update() {
    // The fireplace is part of the room's picture: a touch that lands on it (not on the interface) taps it.
    const auto& in = input();
    if (in.touchCount() == 0) return;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase != engine::TouchPhase::Began || touch.beganOverUI) return;
    const engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    if (camera &&
        engine::Physics3D::Raycast(camera->ScreenPointToRay(touch.position), hit, TOUCH_RAY_LENGTH) &&
        hit.gameObject() == &gameObject())
        OnButton_Fireplace();
}

void Fireplace::OnButton_Fireplace() {
    if (isFireOn) {
        if (fire) fire->SetActive(false);
        if (wood) wood->sprite = spriteFreshWood;
    } else if (fire) {
        fire->SetActive(true);
        if (auto* flames = fire->GetComponent<engine::SpriteAnimation>()) flames->Restart();
        if (wood) wood->sprite = spriteBurntWood;
    }
    isFireOn = !isFireOn;
}

}  // namespace game
