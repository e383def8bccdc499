#pragma once
// A room's furniture slot ("Object01" ... "Object010"): the empty object its variant is placed under,
// with the drawing depth the variant takes.

#include "engine/scene/Component.h"

namespace game {

class FurnitureSlot : public engine::Component {
  public:
    int sortingOrder = 20;  // over the backdrop, under the pets unless the slot is in front of them
    bool surface = false;   // a wall or a floor: its pictures are full rectangles, not cut-out pieces
};

}  // namespace game
