/*
 * Keeps a row's bottom padding in step with the shape of the screen. Start fits it once, and
 * afterwards Update refits it when the row's own rectangle has changed size.
 */
#include "game/ui/LayoutFixer.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

LayoutFixer& LayoutFixer::ArrangeRow(engine::GameObject& row, float left, float top, float spacing) {
    auto& layout = row.AddComponent<engine::HorizontalLayoutGroup>();
    layout.childAlignment = engine::TextAnchor::UpperLeft;
    layout.padding.left = left;
    layout.padding.top = top;
    layout.spacing = spacing;
    return row.AddComponent<LayoutFixer>();
}

void LayoutFixer::Update() {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (rect && (rect->size().x != lastSize_.x || rect->size().y != lastSize_.y)) Refit();
}

void LayoutFixer::Refit() {
    // Stored before the layout test, so a row without a layout group is not refitted every frame.
    if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) lastSize_ = rect->size();
    auto* layout = gameObject().GetComponent<engine::HorizontalLayoutGroup>();
    if (!layout) return;
    width = static_cast<float>(engine().screen().width);
    height = static_cast<float>(engine().screen().height);
    aspectRatio = width > 0.0f ? height / width : 0.0f;
    // 1080 x 1920 gives 1.78 and the tall padding; 1536 x 2048 gives 1.33 and the short one, as
    // does exactly 1.5.
    layout->padding.bottom = aspectRatio > TALL_ASPECT ? TALL_PADDING : SHORT_PADDING;
}

}  // namespace game
