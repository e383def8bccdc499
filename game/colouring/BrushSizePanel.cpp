/*
 * Puts the buttons back to their normal pictures, then gives the painter the chosen size and shows
 * that button as pressed; the lists are matched by position, so entry i of each belongs to one
 * button.
 */
#include "game/colouring/BrushSizePanel.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/colouring/Painter.h"
#include "game/colouring/SpriteSort.h"

namespace game::colouring {

void BrushSizePanel::SizeBtnPressed(int num) {
    // A number without a size, such as 0, or 5 with four sizes, changes nothing.
    if (num < 1 || static_cast<size_t>(num) > brushSizes.size()) return;
    for (size_t i = 0; i < sizeBtns.size() && i < normalSprites.size(); ++i)
        if (sizeBtns[i]) sizeBtns[i]->sprite = normalSprites[i];
    const size_t index = static_cast<size_t>(num - 1);
    if (painter) painter->ChangeBrushSize(brushSizes[index]);
    if (index < sizeBtns.size() && index < pressedSprites.size() && sizeBtns[index])
        sizeBtns[index]->sprite = pressedSprites[index];
}

void BrushSizePanel::DoSortFrames() {
    SortByName(normalSprites);
    SortByName(pressedSprites);
    engine::Log::Info(gameObject().name + ".images have been sorted alphabetically.");
}

}  // namespace game::colouring
