/*
 * Makes a placed piece clickable and pulses its scale while the hint is on. Start records the
 * resting scale that Update multiplies, and both a tap and Press end in Click.
 */
#include "game/ui/furniture/FurniturePiece.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/frame/WorldTap.h"

namespace game {

void FurniturePiece::Start() {
    restScale_ = transform().localScale;
}

void FurniturePiece::Update() {
    if (hint) {
        const double phase = 2.0 * std::numbers::pi * time().time / HINT_PERIOD;
        // The sine is mapped to 0..1, so the piece swells from 1.0 to 1.05 times its size and
        // never shrinks below it.
        const float grow = 1.0f + HINT_GROWTH * static_cast<float>(0.5 + 0.5 * std::sin(phase));
        transform().localScale = {restScale_.x * grow, restScale_.y * grow, restScale_.z};
        bobbing_ = true;
    } else if (bobbing_) {
        transform().localScale = restScale_;  // the hint ends at the piece's own size
        bobbing_ = false;
    }
    if (TappedThisFrame(*this)) Click();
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
