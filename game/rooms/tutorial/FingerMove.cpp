/*
 * Moves the tour's finger over the interface. Targets are first reduced to a screen point, through
 * their rectangle or through the main camera, and MoveToScreen turns that point into the finger's
 * parent space and glides there. The tapping is a separate endless tween on scale, so it runs on
 * during a glide.
 */
#include "game/rooms/tutorial/FingerMove.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/rooms/tutorial/TourLock.h"

namespace game {

// Shrinks to 0.88 in half a second and grows back in the next, so a full tap takes one second.
void FingerMove::Start() {
    anim = engine::Tween::Scale(transform(), {TAP_SCALE, TAP_SCALE, 1.0f}, TAP_SECONDS)
               ->SetEase(engine::Ease::InOutQuad)
               ->SetLoops(-1, engine::LoopType::Yoyo);
}

std::optional<engine::Vector2> FingerMove::ScreenPointOf(engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vector3 screen = camera->WorldToScreenPoint(world);
    return engine::Vector2{screen.x, screen.y};
}

// The cast is needed because the child search is called on a non-const object.
engine::Vector3 FingerMove::WorldPointOf(const engine::GameObject& target) {
    // A slot of the room's furniture is found by the piece placed in it.
    if (const auto* collider =
            const_cast<engine::GameObject&>(target).GetComponentInChildren<engine::Collider>())
        return collider->bounds().center;
    return target.transform().position();
}

std::optional<engine::Vector2> FingerMove::ScreenPointOf(const engine::GameObject& target) {
    if (const auto* rect = target.GetComponent<engine::RectTransform>()) return rect->ScreenPoint();
    return ScreenPointOf(WorldPointOf(target));
}

void FingerMove::MoveToScreen(engine::Vector2 screen) {
    const auto* parent = transform().parent();
    const auto* parentRect = parent ? parent->gameObject().GetComponent<engine::RectTransform>() : nullptr;
    // Without a parent rectangle there is no space to convert into, and the finger stays put.
    if (!parentRect) return;
    const engine::Vector2 local = parentRect->ScreenToLocal(screen);
    // Two glides alive at once would both write the position.
    if (move) move->Kill();
    move = engine::Tween::LocalMove(transform(), {local.x, local.y, 0.0f}, MOVE_SECONDS);
}

void FingerMove::MoveToWorld(engine::Vector3 world) {
    if (auto screen = ScreenPointOf(world)) MoveToScreen(*screen);
}

void FingerMove::MoveToObject(engine::GameObject* target) {
    if (!target) return;
    if (auto screen = ScreenPointOf(*target)) MoveToScreen(*screen);
    TourLock::SetUsable(target, true);
}

}  // namespace game
