/*
 * Keeps a number within a range and shows it by moving the anchors of a fill and a handle. A press
 * or drag becomes a fraction along the track, then passes through SetNormalizedValue and SetValue
 * to SetValueWithoutNotify, which stores it and updates the visuals. Listeners are called last,
 * when value and visuals already agree.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The limits may be given in either order; minValue above maxValue still makes a valid range.
    const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = math::Clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetValue(float v) {
    // Clamped before the comparison, so dragging on past the end does not notify again: in 0 to
    // 10, a request for 15 while at 10 changes nothing.
    v = Clamp(v);
    if (v == value_) return;
    SetValueWithoutNotify(v);
    onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) {
    value_ = Clamp(v);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // An empty range has no fraction to compute, so it counts as the start.
    if (maxValue == minValue) return 0.0f;
    return math::Clamp01(math::InverseLerp(minValue, maxValue, value_));
}

void Slider::SetNormalizedValue(float n) {
    SetValue(math::Lerp(minValue, maxValue, math::Clamp01(n)));
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int axis = vertical() ? 1 : 0;
    auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
    // A rect keeps its local position when its anchors change: put it back at the same anchored offset,
    // so the handle follows the value.
    auto reanchor = [&set](RectTransform& part, float from, float to) {
        // Must be read before the anchors change, because it is measured from them.
        const Vector2 offset = part.anchoredPosition();
        set(part.anchorMin, from);
        set(part.anchorMax, to);
        part.SetAnchoredPosition(offset);
    };
    // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    if (RectTransform* fill = fillRect.get())
        reanchor(*fill, reversed() ? 1.0f - n : 0.0f, reversed() ? 1.0f : n);
    if (RectTransform* handle = handleRect.get()) {
        const float at = reversed() ? 1.0f - n : n;
        reanchor(*handle, at, at);
    }
}

RectTransform* Slider::Track() const {
    // The handle's parent is preferred, then the fill's, because their anchors are fractions of
    // that rectangle. The slider's own rectangle is the fallback.
    for (RectTransform* part : {handleRect.get(), fillRect.get()})
        if (part)
            if (RectTransform* parent = part->parentRect()) return parent;
    return gameObject().GetComponent<RectTransform>();
}

void Slider::SetFromPointer(Vector2 screen) {
    RectTransform* track = Track();
    if (!track) return;
    const Vector2 local = track->ScreenToLocal(screen);
    const Rect r = track->rect();
    float n = vertical() ? math::InverseLerp(r.y, r.y + r.height, local.y)
                         : math::InverseLerp(r.x, r.x + r.width, local.x);
    // On a track from -100 to 100, a touch at 50 gives 0.75, or 0.25 when reversed. Touches beyond
    // the ends are clamped by SetNormalizedValue.
    if (reversed()) n = 1.0f - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The value jumps to the finger at the press, with no drag needed.
    if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnDrag(PointerEventData& event) {
    if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine
