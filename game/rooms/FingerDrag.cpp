/*
 * Follows one finger on a room prop and turns its touches into began, moved and ended news, with
 * helpers that find the world point under the finger and bring the prop home. Poll needs the
 * collider only to start a hold; from then on finger_ alone decides which touch counts, until that
 * touch ends or Release is called.
 */
#include "game/rooms/FingerDrag.h"

#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

namespace {
constexpr float RAY_LENGTH = 1000.0f;
constexpr float HOME_DISTANCE = 0.1f;
}  // namespace

FingerDrag::Phase FingerDrag::Poll(const engine::Input& input, const engine::Collider* collider) {
    for (const engine::Touch& touch : input.touches()) {
        if (held()) {
            if (touch.fingerId != finger_) continue;
            screen_ = touch.position;
            if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
                finger_ = -1;
                return Phase::Ended;
            }
            return Phase::Moved;
        }
        // A null or disabled collider blocks a new hold but does not break one already begun.
        if (touch.phase == engine::TouchPhase::Began && !touch.beganOverUI && collider &&
            collider->isActiveAndEnabled() && Hits(*collider, touch.position)) {
            finger_ = touch.fingerId;
            screen_ = touch.position;
            return Phase::Began;
        }
    }
    // A finger that vanished without an end (the scene lost focus) lets go too.
    if (held() && !input.HasActiveTouch(finger_)) {
        finger_ = -1;
        return Phase::Ended;
    }
    return Phase::None;
}

bool FingerDrag::Hits(const engine::Collider& collider, engine::Vector2 screen) {
    engine::Camera* camera = engine::Camera::main();
    engine::RaycastHit hit;
    return camera && collider.Raycast(camera->ScreenPointToRay(screen), RAY_LENGTH, hit);
}

engine::Vector3 FingerDrag::WorldAt(engine::Vector2 screen, const engine::Transform& at) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return at.position();
    // The object's own depth from the camera is reused, so following the finger brings it neither
    // nearer nor farther.
    const float depth = camera->WorldToScreenPoint(at.position()).z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

engine::Task FingerDrag::MoveHome(engine::Transform& object, engine::Vector3 home, float speed) {
    while (engine::Vector3::Distance(object.position(), home) > HOME_DISTANCE) {
        co_await engine::NextFrame();
        const engine::Vector3 at = object.position();
        const engine::Vector3 gap = home - at;
        const float length = gap.Length();
        const float step = speed * object.gameObject().engine().time().deltaTime;
        // A gap no longer than the step ends at home, so there is no overshoot; with speed 5, a
        // frame of 0.02 s and a gap of 2, the step is 0.1, a twentieth of the gap.
        object.SetPosition(length <= step ? home : at + gap * (step / length));
    }
    object.SetPosition(home);
}

}  // namespace game
