/*
 * At the start, turns the gap between two interface rectangles from screen pixels into world
 * height, then shrinks the pets to fit and stands them on its lower edge.
 */
#include "game/ui/wardrobe/WardrobeStage.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/frame/SceneKit.h"

namespace game {

void WardrobeStage::Start() {
    engine::Camera* camera = MainCameraOf(gameObject().scene());
    if (!camera || !top || !bottom) return;
    const float topScreen = top->ScreenRect().y - margin;
    const engine::Rect below = bottom->ScreenRect();
    const float bottomScreen = below.y + below.height + margin;
    const float topWorld = camera->ScreenToWorldPoint({0, topScreen, 10}).y;
    const float floorWorld = camera->ScreenToWorldPoint({0, bottomScreen, 10}).y;
    if (topWorld <= floorWorld) return;
    // Shrinks but does not enlarge: a gap of 8.4 units against a petHeight of 10.5 gives 0.8,
    // while a gap of 12 stays at 1.
    const float scale = std::min(1.0f, (topWorld - floorWorld) / petHeight);
    for (engine::Transform* pet : pets) {
        if (!pet) continue;
        pet->localScale = {scale, scale, 1.0f};
        pet->localPosition.y = floorWorld;
    }
}

}  // namespace game
