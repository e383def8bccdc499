/*
 * Draws whole numbers and reals from one generator, so results depend on the seed and the order of
 * calls.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both its bounds, hence max - 1.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(generator_);
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    // Draw on a grid that includes both ends.
    constexpr uint64_t STEPS = (1ull << 24);
    uint64_t k = generator_() % (STEPS + 1);
    float t = static_cast<float>(k) / static_cast<float>(STEPS);
    // Rounding in the scaling could land just outside the range.
    return std::clamp(min + (max - min) * t, min, max);
}

}  // namespace engine
