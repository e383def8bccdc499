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

void LongPress::Update() {
    if (holding_ && time().unscaledTime - pressedAt_ >= holdTime) {
        holding_ = false;
        onLongPress.Invoke();
    }
}

}  // namespace engine
