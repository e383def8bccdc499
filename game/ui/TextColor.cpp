/*
 * Turns the percentage written in the object's Text into a colour, each frame. Update hands the
 * text to ShareOf and, only if that succeeds, the share to ColorFor, which sweeps the hue of
 * FromHsv; unreadable text keeps its present colour.
 */
#include "game/ui/TextColor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr float GREEN_HUE = 1.0f / 3.0f;  // of the colour wheel; red is 0, yellow 1/6

engine::Color FromHsv(float h, float s, float v) {
    const float sector = std::fmod(h, 1.0f) * 6.0f;
    const int i = static_cast<int>(std::floor(sector));
    const float f = sector - static_cast<float>(i);
    // A share of 0.25 has hue 1/12, so sector 0 and f 0.5; t becomes 0.5 and the colour {1, 0.5,
    // 0}, an orange.
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (i % 6) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}
}  // namespace

engine::Color TextColor::ColorFor(float share) {
    return FromHsv(GREEN_HUE * std::clamp(share, 0.0f, 1.0f), 1.0f, 1.0f);
}

bool TextColor::ShareOf(std::string_view text, float& share) {
    std::string digits;
    for (char c : text)
        if (c != '%') digits += c;
    const auto first = digits.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const auto last = digits.find_last_not_of(' ');
    float value = 0.0f;
    const char* begin = digits.data() + first;
    const char* end = digits.data() + last + 1;
    auto [stop, error] = std::from_chars(begin, end, value);
    // from_chars stops at the first character it cannot use, so without the end check "50 x" would
    // pass as 50. It also reads "inf" and "nan", which isfinite turns away.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return false;
    share = value / 100.0f;
    return true;
}

void TextColor::Update() {
    auto* text = gameObject().GetComponent<engine::Text>();
    float share = 0.0f;
    if (text && ShareOf(text->text, share)) text->color = ColorFor(share);
}

}  // namespace game
