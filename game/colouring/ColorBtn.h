#pragma once
// One colour of the colour row: its paint blob shows the colour, its icon the current tool.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game::colouring {

class Painter;

class ColorBtn : public engine::Component {
  public:
    engine::Image* image = nullptr;  // the tool icon
    engine::Color color;
    Painter* painter = nullptr;

    void ChangeColor();
};

}  // namespace game::colouring
