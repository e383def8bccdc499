/*
 * Keeps a canvas text beside a world object by projecting the object's position every frame, and
 * destroys the text along with the object.
 */
#include "game/rooms/kitchen/FoodCountBadge.h"

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"

namespace game {

void FoodCountBadge::LateUpdate() {
    engine::Camera* camera = engine::Camera::main();
    if (!text || !camera) return;
    auto* rect = text->gameObject().GetComponent<engine::RectTransform>();
    engine::RectTransform* parent = rect ? rect->parentRect() : nullptr;
    if (!parent) return;
    const engine::Vector3 at = transform().position();
    const engine::Vector3 screen = camera->WorldToScreenPoint({at.x + OFFSET_X, at.y + OFFSET_Y, at.z});
    // The text's localPosition is measured from its parent rect, so the screen point is converted
    // into that rect's space first.
    const engine::Vector2 local = parent->ScreenToLocal({screen.x, screen.y});
    rect->transform().localPosition = {local.x, local.y, 0.0f};
}

void FoodCountBadge::OnDestroy() {
    // The text hangs on the canvas, not under the item, so it would otherwise stay behind when the
    // item goes.
    if (text && !text->gameObject().destroyRequested()) engine().Destroy(&text->gameObject());
    text = {};
}

void FoodCountBadge::Show(int count) {
    if (text) text->text = std::to_string(count);
}

}  // namespace game
