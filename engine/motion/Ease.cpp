/*
 * Turns a tween's raw progress into eased progress and converts between curves and their names.
 * The public entry point settles both ends and bad input itself, so the formulas behind it see
 * only values strictly between 0 and 1. Outside that range some of them would take the root of a
 * negative number, and at the ends some miss 0 or 1 slightly. Names are tied to curves purely by
 * position, so the enum and the name table must change together.
 */
#include "engine/motion/Ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/core/Math.h"

namespace engine {
namespace {

constexpr float BACK = 1.70158f;
constexpr float BACK_IN_OUT = BACK * 1.525f;
// Multiplied by the 10t inside the sine, this gives one swing per 0.3 of the tween; the in-out
// form uses 20t and swings once per 0.225.
constexpr float ELASTIC = 2.0f * math::PI / 3.0f;
constexpr float ELASTIC_IN_OUT = 2.0f * math::PI / 4.5f;

// Four parabolas of equal steepness, shifted so that neighbours meet at exactly 1. For t = 0.5 the
// second one applies: t becomes about -0.0455, and 7.5625 * 0.00207 + 0.75 gives about 0.766.
float OutBounce(float t) {
    constexpr float N = 7.5625f;
    constexpr float D = 2.75f;
    if (t < 1.0f / D) return N * t * t;
    if (t < 2.0f / D) {
        t -= 1.5f / D;
        return N * t * t + 0.75f;
    }
    if (t < 2.5f / D) {
        t -= 2.25f / D;
        return N * t * t + 0.9375f;
    }
    t -= 2.625f / D;
    return N * t * t + 0.984375f;
}

// The power families differ only in their exponent.
float PowerIn(float t, float n) {
    return std::pow(t, n);
}
float PowerOut(float t, float n) {
    return 1.0f - std::pow(1.0f - t, n);
}
// Both halves meet at 0.5. With n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t = 0.75 gives 1 -
// 0.25 / 2 = 0.875.
float PowerInOut(float t, float n) {
    return t < 0.5f ? std::pow(2.0f, n - 1.0f) * std::pow(t, n) : 1.0f - std::pow(-2.0f * t + 2.0f, n) / 2.0f;
}

float Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * math::PI / 2.0f);
        case Ease::OutSine:
            return std::sin(t * math::PI / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(math::PI * t) - 1.0f) / 2.0f;
        case Ease::InQuad:
            return PowerIn(t, 2);
        case Ease::OutQuad:
            return PowerOut(t, 2);
        case Ease::InOutQuad:
            return PowerInOut(t, 2);
        case Ease::InCubic:
            return PowerIn(t, 3);
        case Ease::OutCubic:
            return PowerOut(t, 3);
        case Ease::InOutCubic:
            return PowerInOut(t, 3);
        case Ease::InQuart:
            return PowerIn(t, 4);
        case Ease::OutQuart:
            return PowerOut(t, 4);
        case Ease::InOutQuart:
            return PowerInOut(t, 4);
        case Ease::InQuint:
            return PowerIn(t, 5);
        case Ease::OutQuint:
            return PowerOut(t, 5);
        case Ease::InOutQuint:
            return PowerInOut(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f
                            : (std::sqrt(1.0f - std::pow(-2.0f * t + 2.0f, 2.0f)) + 1.0f) / 2.0f;
        // Dips below 0 before rising, to about -0.1 near t = 0.42, so callers must accept values
        // outside 0..1.
        case Ease::InBack:
            return (BACK + 1.0f) * t * t * t - BACK * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (BACK + 1.0f) * u * u * u + BACK * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            return t < 0.5f ? (u * u * ((BACK_IN_OUT + 1.0f) * u - BACK_IN_OUT)) / 2.0f
                            : ((u - 2.0f) * (u - 2.0f) * ((BACK_IN_OUT + 1.0f) * (u - 2.0f) + BACK_IN_OUT) +
                               2.0f) /
                                  2.0f;
        }
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * ELASTIC);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * ELASTIC) + 1.0f;
        case Ease::InOutElastic: {
            const float s = std::sin((20.0f * t - 11.125f) * ELASTIC_IN_OUT);
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f
                            : (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }
        // The in form is the out form turned around in both time and value, so only one bounce
        // needs its own formula.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only for a number cast to Ease that matches no enumerator; it then runs linearly,
    // which agrees with the name EaseName gives it.
    return t;
}

// Indexed by the enum's numeric value, so the order must match the declaration exactly.
constexpr std::array<std::string_view, 31> NAMES = {
    "Linear",    "InSine",     "OutSine",    "InOutSine", "InQuad",    "OutQuad",    "InOutQuad",
    "InCubic",   "OutCubic",   "InOutCubic", "InQuart",   "OutQuart",  "InOutQuart", "InQuint",
    "OutQuint",  "InOutQuint", "InExpo",     "OutExpo",   "InOutExpo", "InCirc",     "OutCirc",
    "InOutCirc", "InBack",     "OutBack",    "InOutBack", "InElastic", "OutElastic", "InOutElastic",
    "InBounce",  "OutBounce",  "InOutBounce"};

std::string Lower(std::string_view s) {
    std::string out;
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    for (char c : s) out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return out;
}

}  // namespace

// Without the two early returns, InExpo would start at 2^-10, about 0.001, and OutExpo would stop
// as far short of 1, leaving a finished tween slightly off its end value.
float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f;  // also catches NaN
    if (t >= 1.0f) return 1.0f;
    return Evaluate(ease, t);
}

// "easeOutBounce" is lowered, loses its first four letters and matches entry 29 as "outbounce". An
// empty name, or "ease" alone, matches nothing.
std::optional<Ease> EaseFromName(std::string_view name) {
    std::string wanted = Lower(name);
    if (wanted.rfind("ease", 0) == 0) wanted.erase(0, 4);
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (Lower(NAMES[i]) == wanted) return static_cast<Ease>(i);
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : std::string_view{"Linear"};
}

}  // namespace engine
