/*
 * Turns a reported colour into RGB and keeps it, so the preview follows the wheel while the
 * painter waits for ApplyColor.
 */
#include "game/colouring/ColorReceiver.h"

#include <algorithm>
#include <cmath>

#include "game/colouring/Painter.h"

namespace game::colouring {

engine::Color HsbColor::ToRgb() const {
    // Whole turns drop out, so h = 1 equals h = 0. With h = 0.5 and s and b at 1, hue is 3, f is 0
    // and sector 3 gives (0, 1, 1), cyan.
    const float hue = (h - std::floor(h)) * 6.0f;
    const float sat = std::clamp(s, 0.0f, 1.0f);
    const float val = std::clamp(b, 0.0f, 1.0f);
    const int sector = static_cast<int>(hue) % 6;
    const float f = hue - std::floor(hue);
    const float p = val * (1.0f - sat);
    const float q = val * (1.0f - sat * f);
    const float t = val * (1.0f - sat * (1.0f - f));
    switch (sector) {
        case 0:
            return {val, t, p, a};
        case 1:
            return {q, val, p, a};
        case 2:
            return {p, val, t, a};
        case 3:
            return {p, q, val, a};
        case 4:
            return {t, p, val, a};
        default:
            return {val, p, q, a};
    }
}

void ColorReceiver::OnColorChange(HsbColor hsb) {
    color = hsb.ToRgb();
    // The reported alpha is dropped, so the paint is opaque.
    color.a = 1.0f;
    if (preview) preview->color = color;
}

void ColorReceiver::ApplyColor() {
    if (painter) painter->ChangeColor(color);
}

}  // namespace game::colouring
