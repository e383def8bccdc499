/*
 * Adds press and release callbacks that run after the base button's own pointer handling.
 */
#include "game/minigames/kit/HoldButton.h"

namespace game {

void HoldButton::OnPointerDown(engine::PointerEventData& event) {
    Button::OnPointerDown(event);
    if (onDown && IsInteractable()) onDown();
}

// Unlike onDown, onUp has no interactable check, so a hold still ends if the button was disabled
// meanwhile.
void HoldButton::OnPointerUp(engine::PointerEventData& event) {
    Button::OnPointerUp(event);
    if (onUp) onUp();
}

}  // namespace game
