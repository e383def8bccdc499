/*
 * Works out how canvas units map to screen pixels and keeps the canvas registered with the UI
 * system while enabled. Size and mapping both rest on the scale factor, which a nested canvas
 * takes from its outermost ancestor canvas.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/scene/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Climbs to the top without stopping, so the last canvas found, the outermost, wins.
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) root = c;
    return root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas()->scaleFactor();
    const ScreenInfo& screen = engine().screen();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.width <= 0 || screen.height <= 0)
        return 1.0f;
    // Blending logarithms treats doubling and halving evenly. A 2160 x 1920 screen on the default
    // reference gives 1 and 0; at 0.5 the scale is 2^0.5, about 1.41.
    const float logW = std::log2(static_cast<float>(screen.width) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(screen.height) / referenceResolution.y);
    return std::exp2(math::Lerp(logW, logH, math::Clamp01(matchWidthOrHeight)));
}

Vector2 Canvas::canvasSize() const {
    const ScreenInfo& screen = engine().screen();
    const float scale = scaleFactor();
    return {static_cast<float>(screen.width) / scale, static_cast<float>(screen.height) / scale};
}

Affine2D Canvas::RootToScreen() const {
    const ScreenInfo& screen = engine().screen();
    const auto* r = gameObject().GetComponent<RectTransform>();
    const Vector2 pivot = r ? r->pivot : Vector2{0.5f, 0.5f};
    const float scale = scaleFactor();
    // The canvas origin is its pivot, so it lands at that fraction of the screen.
    return {scale,
            0,
            0,
            scale,
            static_cast<float>(screen.width) * pivot.x,
            static_cast<float>(screen.height) * pivot.y};
}

void Canvas::Awake() {
    if (!gameObject().GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    engine().System<UISystem>().RegisterCanvas(*this);
}

void Canvas::OnDisable() {
    // Null unless the canvas has been registered.
    if (system_) system_->UnregisterCanvas(*this);
}

Canvas::~Canvas() {
    if (system_) system_->UnregisterCanvas(*this);
}

}  // namespace engine
