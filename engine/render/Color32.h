#pragma once
// One RGBA pixel with 8 bits per channel, as textures store them.

#include <algorithm>
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;

    static Color32 From(Color c) {
        auto q = [](float v) { return static_cast<uint8_t>(math::Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color ToColor() const {
        return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                static_cast<float>(b) / 255.0f, static_cast<float>(a) / 255.0f};
    }
};

// Colour channels scaled by alpha (how renderers store pictures so filtering keeps edges clean), and back.
constexpr Color32 Premultiplied(Color32 c) {
    if (c.a == 255) return c;
    const int a = c.a;
    return {static_cast<uint8_t>((c.r * a + 127) / 255), static_cast<uint8_t>((c.g * a + 127) / 255),
            static_cast<uint8_t>((c.b * a + 127) / 255), c.a};
}

constexpr Color32 Unpremultiplied(Color32 c) {
    if (c.a == 255) return c;
    if (c.a == 0) return {};
    const int a = c.a;
    auto un = [a](int v) { return static_cast<uint8_t>(std::min(255, (v * 255 + a / 2) / a)); };
    return {un(c.r), un(c.g), un(c.b), c.a};
}

}  // namespace engine
