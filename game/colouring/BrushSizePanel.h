#pragma once
// The row of brush-size buttons: the pressed one shows its pressed picture and sets the painter's size.

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game::colouring {

class Painter;

class BrushSizePanel : public engine::Component {
  public:
    Painter* painter = nullptr;
    std::vector<engine::SpritePtr> normalSprites;
    std::vector<engine::SpritePtr> pressedSprites;
    std::vector<engine::Image*> sizeBtns;
    std::vector<float> brushSizes;

    // num counts from 1.
    void SizeBtnPressed(int num);
    // Designer aid: both sprite lists by name, in ordinal order.
    void DoSortFrames();
};

}  // namespace game::colouring
