/*
 * Supplies the rectangle lookup and the default hit test, which accepts whatever lies inside the
 * rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return gameObject().GetComponent<RectTransform>();
}

bool Graphic::HitTest(Vector2 localPoint, const Rect& rect) const {
    return rect.Contains(localPoint);
}

}  // namespace engine
