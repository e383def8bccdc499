/*
 * Steps a scalar towards a target by a bounded amount, landing on it exactly.
 */
#include "engine/core/Math.h"

namespace engine::math {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace engine::math
