#include "game/minigames/runner/MiniGame1SubmarineAnimator.h"

#include <cmath>

#include "engine/core/Time.h"

namespace game {

void MiniGame1SubmarineAnimator::Update() {
    if (!isUp || !propeller) return;
    // The propeller is seen from the side: its blades widen and narrow as it turns.
    const float turn = static_cast<float>(time().time) * PROPELLER_TURNS * 6.2831853f;
    propeller->localScale.y = 0.35f + 0.65f * std::fabs(std::cos(turn));
}

}  // namespace game
