/*
 * Sets the opacity a touch must meet on the image of its own object; an object without an image is
 * left alone.
 */
#include "game/ui/FixButtonRaycasting.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

void FixButtonRaycasting::Awake() {
    if (auto* image = gameObject().GetComponent<engine::Image>())
        image->alphaHitTestMinimumThreshold = MIN_ALPHA;
}

// Buttons that already carry the component are skipped, so calling this again after adding buttons
// gives none of them a second one.
void FixButtonRaycasting::ApplyToButtons(engine::GameObject& root) {
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(true))
        if (!button->gameObject().GetComponent<FixButtonRaycasting>())
            button->gameObject().AddComponent<FixButtonRaycasting>();
}

}  // namespace game
