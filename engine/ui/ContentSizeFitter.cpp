/*
 * Measures the content and writes the result into the object's own rectangle. A layout group takes
 * precedence over a text; with neither, the size stays as it is.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void ContentSizeFitter::Fit() {
    auto* rect = gameObject().GetComponent<RectTransform>();
    if (!rect || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
    Vector2 wanted = rect->size();
    if (auto* group = gameObject().GetComponent<LayoutGroup>()) {
        wanted = group->PreferredSize();
    } else if (auto* text = gameObject().GetComponent<Text>()) {
        Canvas* canvas = rect->canvas();
        const float scale = canvas ? canvas->scaleFactor() : 1.0f;
        // A text fitted only in height wraps at the current width.
        wanted = text->PreferredSize(scale, horizontalFit == FitMode::Unconstrained ? rect->size().x : 0.0f);
    } else {
        return;
    }
    // An unconstrained axis is left untouched, even though both were measured.
    if (horizontalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(Axis::Horizontal, wanted.x);
    if (verticalFit == FitMode::PreferredSize) rect->SetSizeWithCurrentAnchors(Axis::Vertical, wanted.y);
}

}  // namespace engine
