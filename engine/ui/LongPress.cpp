/*
 * Times a press from finger down and fires from the per-frame update once it has lasted long
 * enough; lifting or leaving ends the hold.
 */
#include "engine/ui/LongPress.h"

#include "engine/core/Time.h"

namespace engine {

void LongPress::OnPointerDown(PointerEventData&) {
    holding_ = true;
    pressedAt_ = time().unscaledTime;
}

void LongPress::OnPointerUp(PointerEventData&) {
    holding_ = false;
}

void LongPress::OnPointerExit(PointerEventData&) {
    holding_ = false;
}

float LongPress::progress() const {
    if (!holding_ || holdTime <= 0.0f) return 0.0f;
    const double held = (time().unscaledTime - pressedAt_) / holdTime;
    return static_cast<float>(held < 0.0 ? 0.0 : held > 1.0 ? 1.0 : held);
}

void LongPress::Update() {
    if (holding_ && time().unscaledTime - pressedAt_ >= holdTime) {
        // Cleared before the listeners run, so they see no active hold and the same press cannot
        // fire again.
        holding_ = false;
        onLongPress.Invoke();
    }
}

}  // namespace engine
