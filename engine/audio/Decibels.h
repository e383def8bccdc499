#pragma once
// Conversions between mixer levels in decibels and linear gains.

#include <algorithm>
#include <cmath>

namespace engine::decibels {

// Levels at or below this are silence; mixer faders stop here.
inline constexpr float SILENT = -80.0f;
inline constexpr float MAXIMUM = 20.0f;

// Not-a-number counts as silence rather than reaching the device.
inline float Clamp(float db) {
    return std::isnan(db) ? SILENT : std::clamp(db, SILENT, MAXIMUM);
}

inline float ToGain(float db) {
    return db <= SILENT ? 0.0f : std::pow(10.0f, db / 20.0f);
}

inline float FromGain(float gain) {
    return gain <= 0.0f ? SILENT : Clamp(20.0f * std::log10(gain));
}

}  // namespace engine::decibels
