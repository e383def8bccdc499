/*
 * Runs the screen wipe by scaling a circle image: growing covers the screen, shrinking uncovers
 * it. A trigger starts a coroutine that closes the circle if needed and then opens it, and a new
 * trigger replaces a wipe still under way.
 */
#include "game/rooms/TransitionCircle.h"

#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"
#include "game/frame/CircleCover.h"
#include "game/frame/SceneKit.h"

namespace game {

namespace {
constexpr int CANVAS_ORDER = 60;  // over the HUD's panels: nothing shows through the wipe
}

TransitionCircle& TransitionCircle::Create(engine::Scene& scene, std::string name, engine::Color color) {
    engine::GameObject& canvas = AddCanvas(scene, std::move(name), CANVAS_ORDER);
    auto& circle = canvas.AddComponent<TransitionCircle>();
    circle.cover = CircleCover::Create(canvas, CircleCover::OPEN).gameObject().GetComponent<engine::Image>();
    circle.SetColor(color);
    return circle;
}

void TransitionCircle::SetColor(engine::Color color) {
    if (cover) cover->color = color;
}

// The margin of one percent lets a scale that is a rounding error short of full still count as
// closed.
bool TransitionCircle::closed() const {
    return cover && cover->transform().localScale.x >= CircleCover::CLOSED_SCALE * 0.99f;
}

// Other trigger names return before the stop, so they leave a running wipe alone.
void TransitionCircle::SetTrigger(std::string_view trigger) {
    if (trigger != ON && trigger != START_ON) return;
    StopAllCoroutines();
    StartCoroutine(Wipe(trigger == START_ON));
}

engine::Task TransitionCircle::Wipe(bool startClosed) {
    if (!cover) co_return;
    engine::Transform& circle = cover->transform();
    // The opening tween outlives the coroutine that started it, so stopping coroutines is not
    // enough: a leftover tween would pull against the new one.
    engine::Tween::KillTweensOf(circle);
    if (startClosed) {
        circle.localScale = CircleCover::CLOSED;
    } else {
        engine::Tween::Scale(circle, CircleCover::CLOSED, CLOSE_SECONDS);
        co_await engine::WaitForSeconds(CLOSE_SECONDS);
        // Sets the exact closed scale, in case the tween and the wait do not end on the same
        // frame.
        circle.localScale = CircleCover::CLOSED;
    }
    engine::Tween::Scale(circle, CircleCover::OPEN, OPEN_SECONDS);
}

}  // namespace game
