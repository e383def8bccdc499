#pragma once
// Shakes or punches a Vector3 property (position, scale, rotation) around its rest value and ends
// exactly back at rest. A new vibration of the same part completes the earlier one first, so quick
// repeats never make the rest value drift.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/motion/Tweener.h"

namespace engine {

struct VibrationSettings {
    static constexpr int DEFAULT_VIBRATO = 10;
    static constexpr float DEFAULT_RANDOMNESS = 90.0f;

    int vibrato = DEFAULT_VIBRATO;  // shake: direction changes per second; punch: half swings per tween
    float randomness = DEFAULT_RANDOMNESS;  // shake: degrees (0..180) by which each new direction may stray
    float elasticity = 1.0f;                // punch: 0 never swings past rest, 1 swings back as far
    bool fadeOut = true;                    // shake: the amplitude falls to zero over the tween
};

class VibrationTween : public Tweener {
  public:
    enum class Kind { Shake, Punch };
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(const Vector3&)>;

    VibrationTween(Kind kind, Getter getter, Setter setter, Vector3 strength, float duration,
                   VibrationSettings settings, uint64_t seed);

    bool ReturnsToRest() const override { return true; }
    const Vector3& rest() const { return rest_; }

  protected:
    void Begin() override;
    void Apply(float eased, float raw) override;

  private:
    Vector3 ShakeOffset(float t) const;
    Vector3 PunchOffset(float t) const;

    Kind kind_;
    Getter getter_;
    Setter setter_;
    Vector3 strength_;
    VibrationSettings settings_;
    Random random_;
    Vector3 rest_;
    std::vector<Vector3> points_;  // shake: offsets at evenly spaced times, zero at both ends
};

}  // namespace engine
