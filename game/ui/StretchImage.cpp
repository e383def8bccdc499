/*
 * Scales a sprite object once, at start, so that the picture fills the camera's view, fitting
 * width and height separately. Apply only attaches the component; sizes are read in Start alone,
 * so a later change of screen or sprite keeps the old scale.
 */
#include "game/ui/StretchImage.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "game/frame/CoverBackground.h"

namespace game {

engine::GameObject& StretchImage::Apply(engine::GameObject& backdrop) {
    backdrop.AddComponent<StretchImage>();
    return backdrop;
}

void StretchImage::Start() {
    // The cover fit would scale the picture back every frame.
    if (auto* cover = gameObject().GetComponent<CoverBackground>()) cover->SetEnabled(false);
    transform().localScale = {1, 1, 1};
    auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (!renderer || !renderer->sprite || !camera) return;
    const engine::Vector2 art = renderer->sprite->size();
    const auto screenWidth = static_cast<float>(engine().screen().width);
    const auto screenHeight = static_cast<float>(engine().screen().height);
    if (art.x <= 0 || art.y <= 0 || screenHeight <= 0) return;
    const float viewHeight = 2.0f * camera->orthographicSize;
    // With orthographicSize 5 the view is 10 units high and, on a 1080 by 1920 screen, 5.625 wide;
    // art of 4 by 8 gets scale 1.40625 by 1.25.
    transform().localScale = {viewHeight / screenHeight * screenWidth / art.x, viewHeight / art.y, 1};
}

}  // namespace game
