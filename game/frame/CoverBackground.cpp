/*
 * Refits the backdrop every frame, so a change in the camera's size, shape or position is followed
 * without any event.
 */
#include "game/frame/CoverBackground.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace game {

void CoverBackground::LateUpdate() {
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Vector2 art = renderer->sprite->size();
    if (art.x <= 0 || art.y <= 0) return;
    const float viewHeight = 2.0f * camera->orthographicSize;
    const float viewWidth = viewHeight * camera->aspect();
    // The larger ratio wins, so the excess is cropped and no gap shows: a 20 x 10 view over 10 x 8
    // art gives max(2, 1.25) = 2, drawn 20 x 16.
    const float scale = std::max(viewWidth / art.x, viewHeight / art.y);
    transform().localScale = {scale, scale, 1.0f};
    const engine::Vector3 centre = camera->transform().position();
    transform().localPosition = {centre.x, centre.y, transform().localPosition.z};
}

}  // namespace game
