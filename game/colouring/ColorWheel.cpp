/*
 * Maps points on a disc to colours: the angle gives the hue, the distance from the centre the
 * saturation, and the slider the brightness. PickAt and SetBrightness change their own parts of
 * current and then report the whole colour through onColorChange. MakeWheelSprite paints by the
 * same angle and distance rules, so the picture and the picks agree.
 */
#include "game/colouring/ColorWheel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"

namespace game::colouring {

void ColorWheel::Start() {
    if (brightness) {
        // Set silently and before the listener is added, so the opening value causes no report of
        // its own.
        brightness->SetValueWithoutNotify(current.b);
        brightness->onValueChanged.AddListener([this](float v) { SetBrightness(v); });
    }
    // The knob opens on the colour the wheel starts with, not on the disc's white centre.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>(); rect && knob) {
        const float radius = std::min(rect->rect().width, rect->rect().height) * 0.5f * current.s;
        const float angle = current.h * 2.0f * std::numbers::pi_v<float>;
        knob->SetAnchoredPosition({std::cos(angle) * radius, std::sin(angle) * radius});
    }
    // Gives the listener the starting colour without a touch; onColorChange must be set before
    // Start to receive it.
    Report();
}

void ColorWheel::PickAt(engine::Vector2 screen) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!rect) return;
    const engine::Rect area = rect->rect();
    const engine::Vector2 local = rect->ScreenToLocal(screen);
    const float radius = std::min(area.width, area.height) * 0.5f;
    if (radius <= 0.0f) return;
    const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    engine::Vector2 d = local - centre;
    float distance = d.Length();
    if (distance > radius) {
        // Pulls an outside point back along its own direction: with radius 100, d = (300, 0)
        // becomes (100, 0), hue 0 and saturation 1.
        d = d * (radius / distance);
        distance = radius;
    }
    float hue = std::atan2(d.y, d.x) / (2.0f * std::numbers::pi_v<float>);
    // atan2 gives half a turn either way, so negative angles move up by one: d = (0, -50) gives
    // -0.25, which becomes 0.75.
    if (hue < 0.0f) hue += 1.0f;
    current.h = hue;
    current.s = distance / radius;
    if (knob) knob->SetAnchoredPosition(d);  // the knob hangs from the disc's centre
    Report();
}

void ColorWheel::SetBrightness(float value) {
    current.b = std::clamp(value, 0.0f, 1.0f);
    Report();
}

void ColorWheel::Report() {
    if (onColorChange) onColorChange(current);
}

engine::SpritePtr ColorWheel::MakeWheelSprite(int diameter) {
    auto texture = engine::Texture::Create(diameter, diameter);
    const float r = static_cast<float>(diameter) * 0.5f;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            // Measured from the pixel's middle, which keeps the disc symmetric: for diameter 4, dx
            // runs -1.5, -0.5, 0.5, 1.5.
            const float dx = static_cast<float>(x) + 0.5f - r;
            const float dy = static_cast<float>(y) + 0.5f - r;
            const float distance = std::sqrt(dx * dx + dy * dy);
            // A soft one-pixel rim instead of a jagged edge.
            const float coverage = std::clamp(r - distance, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            float hue = std::atan2(dy, dx) / (2.0f * std::numbers::pi_v<float>);
            if (hue < 0.0f) hue += 1.0f;
            engine::Color c = HsbColor{hue, std::min(1.0f, distance / r), 1.0f, coverage}.ToRgb();
            texture->SetPixel(x, y, c);
        }
    }
    texture->Apply();
    return engine::Sprite::Create(texture, 100.0f);
}

}  // namespace game::colouring
