#pragma once
// Key-framed values of a clip: vectors with linear, step or smooth segments, and stepped values
// (sprite names, active flags) that hold until the next key.

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How a key leads to the next one.
enum class KeyInterpolation {
    Linear,
    Step,    // holds the key's value until the next key
    Smooth,  // a curve with even tangents through the neighbouring keys, flat at the ends
};

struct VectorKey {
    float time = 0.0f;
    Vector3 value;
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

class VectorCurve {
  public:
    // Keys must be sorted by time (the loader sorts them).
    std::vector<VectorKey> keys;

    bool empty() const { return keys.empty(); }
    // Before the first key the first value, after the last key the last value.
    Vector3 Evaluate(float time) const;

  private:
    Vector3 Tangent(size_t i) const;
};

template <class T>
struct StepKey {
    float time = 0.0f;
    T value{};
};

template <class T>
class StepCurve {
  public:
    std::vector<StepKey<T>> keys;

    bool empty() const { return keys.empty(); }
    // The value of the last key at or before the time (the first key's value before it).
    const T& Evaluate(float time) const {
        size_t i = 0;
        while (i + 1 < keys.size() && keys[i + 1].time <= time) ++i;
        return keys[i].value;
    }
};

}  // namespace engine
