/*
 * Hands the button's colour to the painter, if one is set.
 */
#include "game/colouring/ColorBtn.h"

#include "game/colouring/Painter.h"

namespace game::colouring {

void ColorBtn::ChangeColor() {
    if (painter) painter->ChangeColor(color);
}

}  // namespace game::colouring
