/*
 * Offsets a Vector3 around the rest value read at Begin. A shake precomputes a random polyline of
 * offsets there and Apply walks along it; a punch needs no table, as its damped sine is computed
 * from progress and settings alone.
 */
#include "engine/motion/VibrationTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

VibrationTween::VibrationTween(Kind kind, Getter getter, Setter setter, Vector3 strength, float duration,
                               VibrationSettings settings, uint64_t seed)
    : Tweener(duration,
              Ease::Linear),  // the envelope is the vibration's own; a linear clock spreads it evenly
      kind_(kind),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      strength_(strength),
      settings_(settings),
      random_(seed) {}

void VibrationTween::Begin() {
    if (getter_) rest_ = getter_();
    if (kind_ != Kind::Shake) return;
    // At least two segments, so one inner point can move: vibrato 10 over 0.5 s gives 5 segments
    // and 6 points, with fading amplitudes 0.8, 0.6, 0.4 and 0.2 between the zero ends.
    const int segments =
        std::max(2, static_cast<int>(std::lround(std::max(1, settings_.vibrato) * duration())));
    const float spread = std::clamp(settings_.randomness, 0.0f, 180.0f);
    points_.assign(static_cast<size_t>(segments) + 1, Vector3{});
    // Each new direction roughly reverses the previous one, strayed by up to the randomness.
    float planeAngle = random_.Range(0.0f, 360.0f);
    float depthAngle = random_.Range(0.0f, 360.0f);
    for (int i = 1; i < segments; ++i) {
        planeAngle += 180.0f + random_.Range(-spread, spread);
        depthAngle += 180.0f + random_.Range(-spread, spread);
        const float amplitude =
            settings_.fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        const float a = planeAngle * math::DEG2RAD, b = depthAngle * math::DEG2RAD;
        points_[static_cast<size_t>(i)] =
            Vector3{strength_.x * std::cos(a), strength_.y * std::sin(a), strength_.z * std::cos(b)} *
            amplitude;
    }
}

Vector3 VibrationTween::ShakeOffset(float t) const {
    if (points_.size() < 2) return {};
    const float f = t * static_cast<float>(points_.size() - 1);
    // Capped so that i + 1 stays a valid index; with 6 points, t = 0.5 gives f = 2.5, halfway
    // between points 2 and 3.
    const size_t i = std::min(static_cast<size_t>(f), points_.size() - 2);
    return Vector3::Lerp(points_[i], points_[i + 1], f - static_cast<float>(i));
}

Vector3 VibrationTween::PunchOffset(float t) const {
    // Vibrato counts half swings: with 10, t = 0.05 peaks at 0.95 of the strength and t = 0.15
    // swings back to 0.85 of it, scaled by elasticity.
    const float swing = std::sin(t * static_cast<float>(std::max(1, settings_.vibrato)) * math::PI);
    const float side = swing < 0.0f ? std::clamp(settings_.elasticity, 0.0f, 1.0f) : 1.0f;
    return strength_ * (swing * side * (1.0f - t));
}

void VibrationTween::Apply(float eased, float /*raw*/) {
    if (!setter_) return;
    if (eased <= 0.0f || eased >= 1.0f) {
        setter_(rest_);  // exactly at rest, no rounding dust
        return;
    }
    setter_(rest_ + (kind_ == Kind::Shake ? ShakeOffset(eased) : PunchOffset(eased)));
}

}  // namespace engine
