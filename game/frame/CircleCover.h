#pragma once
// The round blue cover that closes over the screen between a level-up and the growing-up scene; both
// scenes draw the same one, so the hand-off between them does not show.

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct CircleCover {
    // Scaled this much, the 100-unit circle covers the whole screen.
    static constexpr float CLOSED_SCALE = 40.0f;
    static constexpr engine::Vector3 CLOSED{CLOSED_SCALE, CLOSED_SCALE, 1};
    static constexpr engine::Vector3 OPEN{0, 0, 0};

    // "imageXpFade" under parent, centred, not catching touches, at the given scale.
    static engine::RectTransform& Create(engine::GameObject& parent, engine::Vector3 scale);
};

}  // namespace game
