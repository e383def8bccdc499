/*
 * Evaluates vector keys: times outside the keys take the end values, and inside them the earlier
 * key of a segment decides how it blends.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

Vector3 VectorCurve::Tangent(size_t i) const {
    if (i == 0 || i + 1 >= keys.size()) return {};
    const float span = keys[i + 1].time - keys[i - 1].time;
    // Slope across both neighbours: values 0 and 4 at times 0 and 2 give 2 per second.
    return span > 0.0f ? (keys[i + 1].value - keys[i - 1].value) / span : Vector3{};
}

Vector3 VectorCurve::Evaluate(float time) const {
    if (keys.empty()) return {};
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    auto it = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const VectorKey& k) { return t < k.time; });
    // The last key at or before the time; the early returns above guarantee that keys[i + 1]
    // exists.
    const size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    const VectorKey& a = keys[i];
    const VectorKey& b = keys[i + 1];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    switch (a.interpolation) {
        case KeyInterpolation::Step:
            return a.value;
        case KeyInterpolation::Linear:
            return Vector3::Lerp(a.value, b.value, s);
        case KeyInterpolation::Smooth: {
            // Cubic Hermite segment.
            const float s2 = s * s, s3 = s2 * s;
            const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2,
                        h11 = s3 - s2;
            // Tangents are per second, so span scales them to the segment's 0 to 1 range.
            return a.value * h00 + Tangent(i) * (h10 * span) + b.value * h01 + Tangent(i + 1) * (h11 * span);
        }
    }
    return a.value;
}

}  // namespace engine
