/*
 * Turns the screen to landscape, then scales the sprite once at start to fill the main camera's
 * view. The sprite's measured size stays in width and height; without a sprite or a camera nothing
 * is scaled.
 */
#include "game/minigames/runner/MiniGame1StretchImage.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/hub/ScreenOrientation.h"
#include "game/minigames/kit/MiniGameScene.h"

namespace game {

void MiniGame1StretchImage::Start() {
    ScreenOrientation::Set(engine(), engine::Orientation::LandscapeLeft);
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Rect bounds = renderer->bounds();
    width = bounds.width;
    height = bounds.height;
    transform().localScale = {1.0f, 1.0f, 1.0f};
    const auto& screen = engine().screen();
    if (width <= 0 || height <= 0 || screen.width <= 0) return;
    const float size = camera->orthographicSize;
    // The view is twice orthographicSize high. With size 5, a 1920 by 1080 screen and a sprite 10
    // wide, x becomes 10 / 1080 * 1920 / 10, about 1.78.
    transform().localScale.x =
        (2.0f * size) / static_cast<float>(screen.height) * static_cast<float>(screen.width) / width;
    transform().localScale.y = (2.0f * size) / height;
}

}  // namespace game
