#pragma once
// Frame timing as components see it: scaled and unscaled frame time, time scale and the fixed step.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float FIXED_DELTA_TIME = 0.02f;
    static constexpr float MAXIMUM_DELTA_TIME = 1.0f / 3.0f;

    float deltaTime = 0.0f;          // scaled time of this frame (fixed step inside physics callbacks)
    float unscaledDeltaTime = 0.0f;  // real time of this frame
    double time = 0.0;               // scaled time since start
    double unscaledTime = 0.0;       // real time since start (time since start-up)
    double fixedTime = 0.0;          // scaled time of the last physics step
    float timeScale = 1.0f;          // 0 pauses scaled time and physics steps
    float fixedDeltaTime = FIXED_DELTA_TIME;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
