/*
 * Builds the row of buttons at start through the colorBtn callback, and afterwards swaps their
 * icons when the controller raises BrushEnter or FillEnter. Button, colour and icon share an
 * index, so the lists must keep the same order.
 */
#include "game/colouring/ColorScrollView.h"

#include "engine/scene/Transform.h"
#include "game/colouring/ColorBtn.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/SpriteSort.h"

namespace game::colouring {

void ColorScrollView::OnEnable() {
    // The notifications are static and can outlive this component, so OnDisable has to drop these
    // callbacks, which capture this.
    subscriptions_.Add(ColoringBookGameController::BrushEnter, [this] { ChangeIconsToBrush(); });
    subscriptions_.Add(ColoringBookGameController::FillEnter, [this] { ChangeIconsToBucket(); });
}

void ColorScrollView::OnDisable() {
    subscriptions_.Clear();
}

void ColorScrollView::Start() {
    if (!content || !colorBtn) return;
    // The shorter of the two decides: numColors 12 with 10 colours makes 10 buttons.
    for (int i = 0; i < numColors && static_cast<size_t>(i) < colorValues.size(); ++i) {
        ColorBtn& button = colorBtn(*content, i);
        button.transform().localScale = {1, 1, 1};
        button.color = colorValues[static_cast<size_t>(i)];
        if (button.image && static_cast<size_t>(i) < spritesBrush.size())
            button.image->sprite = spritesBrush[static_cast<size_t>(i)];
        colorBtns.push_back(&button);
    }
}

void ColorScrollView::ChangeIcons(const std::vector<engine::SpritePtr>& icons) {
    for (size_t i = 0; i < colorBtns.size() && i < icons.size(); ++i) {
        if (colorBtns[i]->image) colorBtns[i]->image->sprite = icons[i];
        colorBtns[i]->transform().localScale = {1, 1, 1};
    }
}

void ColorScrollView::DoSortFrames() {
    SortByName(spritesBrush);
    SortByName(spritesBucket);
}

}  // namespace game::colouring
