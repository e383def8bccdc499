#pragma once
// The runner's timed routines: progress from 0 to 1 at a rate, counted only while the owner is not
// paused, finishing at the first pass after it reached 1. Plain values, so a run allocates nothing.
#include <cmath>

namespace game {

struct MiniGame1Progress {
    bool running = false;
    float progress = 0.0f;

    void Start() {
        running = true;
        progress = 0.0f;
    }
    void Stop() { running = false; }
    // One pass; true when the routine finishes in it.
    bool Pass(float delta, float rate, bool paused) {
        if (!running) return false;
        if (progress >= 1.0f) {
            running = false;
            return true;
        }
        if (!paused) progress = std::isinf(rate) ? 1.0f : progress + delta * rate;
        return false;
    }
};

}  // namespace game
