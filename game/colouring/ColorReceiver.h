#pragma once
// Takes the colour wheel's colour (hue, saturation, brightness, alpha) and hands it to the painter.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game::colouring {

class Painter;

// A colour as the wheel reports it, each part from 0 to 1.
struct HsbColor {
    float h = 0.0f;
    float s = 0.0f;
    float b = 1.0f;
    float a = 1.0f;
    engine::Color ToRgb() const;
};

class ColorReceiver : public engine::Component {
  public:
    engine::Color color = engine::Color::White();
    Painter* painter = nullptr;
    engine::Image* preview = nullptr;  // shows the colour being chosen

    void OnColorChange(HsbColor hsb);
    void ApplyColor();
};

}  // namespace game::colouring
