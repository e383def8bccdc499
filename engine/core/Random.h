#pragma once
// The one seedable random generator: whole numbers from an upper-exclusive range, reals from an inclusive
// one.

#include <cstdint>
#include <random>

namespace engine {

class Random {
  public:
    explicit Random(uint64_t seed = 0x5EEDu) : generator_(seed) {}
    void Seed(uint64_t seed) { generator_.seed(seed); }

    // min <= result < max; returns min when the range is empty.
    int Range(int min, int max);
    // min <= result <= max.
    float Range(float min, float max);
    // 0 <= result <= 1.
    float Value() { return Range(0.0f, 1.0f); }
    bool Chance(float probability) { return Value() < probability; }

  private:
    std::mt19937_64 generator_;
};

}  // namespace engine
