/*
 * Moves a content rectangle under a view by writing its localPosition. Drag events place the
 * content from the finger's position, and LateUpdate then measures the velocity during a drag, or
 * glides and springs the content after it. Both rely on CalculateOffset, which compares the
 * content's bounds with the view's in the view's space and returns the correction needed at the
 * edges. onValueChanged is raised from LateUpdate alone, so moves made by drags or setters are
 * reported there.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

// How far an over-stretched content moves for a finger movement: less the further it is pulled.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The result approaches viewSize but stays below it: 100 past the edge of a 1000 view gives
    // 1000 * (1 - 1 / 1.055), about 52.
    const float k = 1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards target (the classic game-engine smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A rational approximation of exp(-x), which stays stable for long frames.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step reached or passed the target from the side it started on. The result is
    // pinned to the target and the velocity becomes zero; dt must be above zero here.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::View() const {
    if (RectTransform* v = viewport.get()) return v;
    return gameObject().GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    RectTransform* view = View();
    if (!view) return {};
    const Rect r = view->rect();
    return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = View();
    RectTransform* c = content.get();
    // Without content the bounds equal the view's, so nothing is hidden and no offset arises.
    if (!view || !c) return ViewBounds();
    // Goes through screen space: content to screen, then screen back to the view.
    const Affine2D toView = view->LocalToScreen().Inverse() * c->LocalToScreen();
    const Rect r = c->rect();
    Bounds b{toView.Apply({r.x, r.y}), toView.Apply({r.x, r.y})};
    for (Vector2 p : {Vector2{r.x + r.width, r.y}, Vector2{r.x, r.y + r.height},
                      Vector2{r.x + r.width, r.y + r.height}}) {
        const Vector2 q = toView.Apply(p);
        b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
        b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
    }
    // A content smaller than the view behaves as if it filled it, placed by its pivot.
    const Bounds view_ = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
        // A 300 tall content in a 500 tall view has an excess of 200. With pivot.y 1 all of it is
        // added below, so the content rests against the top.
        const float excess = AxisOf(view_.size(), axis) - AxisOf(b.size(), axis);
        if (excess > 0) {
            const float p = AxisOf(c->pivot, axis);
            AxisOf(b.min, axis) -= excess * p;
            AxisOf(b.max, axis) += excess * (1.0f - p);
        }
    }
    return b;
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset;
    if (movementType == ScrollMovement::Unrestricted) return offset;
    const Bounds view = ViewBounds();
    Bounds c = ContentBounds();
    c.min += delta;
    c.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        // One edge at most needs correcting, because the bounds are at least as large as the view.
        // A view starting at 0 and a content starting at 20 give an offset of -20.
        if (AxisOf(c.min, axis) > AxisOf(view.min, axis))
            AxisOf(offset, axis) = AxisOf(view.min, axis) - AxisOf(c.min, axis);
        else if (AxisOf(c.max, axis) < AxisOf(view.max, axis))
            AxisOf(offset, axis) = AxisOf(view.max, axis) - AxisOf(c.max, axis);
    }
    return offset;
}

Vector2 ScrollRect::ContentPosition() const {
    RectTransform* c = content.get();
    return c ? c->transform().localPosition.XY() : Vector2{};
}

void ScrollRect::SetContentPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    // A locked axis keeps its present position, whatever the caller worked out for it.
    if (!horizontal) position.x = c->transform().localPosition.x;
    if (!vertical) position.y = c->transform().localPosition.y;
    c->transform().localPosition.x = position.x;
    c->transform().localPosition.y = position.y;
}

Vector2 ScrollRect::normalizedPosition() const {
    const Bounds view = ViewBounds(), c = ContentBounds();
    Vector2 out;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = AxisOf(c.size(), axis) - AxisOf(view.size(), axis);
        // With nothing to scroll, dividing by hidden would be meaningless, so the result is just 0
        // or 1.
        if (hidden <= 0.001f)
            AxisOf(out, axis) = AxisOf(view.min, axis) > AxisOf(c.min, axis) + 0.001f ? 1.0f : 0.0f;
        else
            AxisOf(out, axis) = (AxisOf(view.min, axis) - AxisOf(c.min, axis)) / hidden;
    }
    return out;
}

// Inverts normalizedPosition for one axis. The value is not clamped, so one outside 0 to 1 places
// the content past its edge, and the horizontal and vertical flags are not consulted.
void ScrollRect::SetAxisNormalized(int axis, float value) {
    RectTransform* c = content.get();
    if (!c) return;
    const Bounds view = ViewBounds(), bounds = ContentBounds();
    const float hidden = AxisOf(bounds.size(), axis) - AxisOf(view.size(), axis);
    const float wantedMin = AxisOf(view.min, axis) - value * hidden;
    const float delta = wantedMin - AxisOf(bounds.min, axis);
    if (std::fabs(delta) < 0.001f) return;
    (axis == 0 ? c->transform().localPosition.x : c->transform().localPosition.y) += delta;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetAxisNormalized(0, position.x);
    SetAxisNormalized(1, position.y);
    // Drops any glide in progress, which would otherwise carry the content away from the place
    // just set.
    velocity_ = {};
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetAxisNormalized(0, value);
    velocity_.x = 0;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetAxisNormalized(1, value);
    velocity_.y = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
    RectTransform* view = View();
    if (!view || !isActiveAndEnabled()) return;
    // From where the finger went down, so the content stays under the finger once the drag starts.
    pointerStart_ = view->ScreenToLocal(event.pressPosition);
    contentStart_ = ContentPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
    RectTransform* view = View();
    // Drags are ignored if OnBeginDrag was refused, or if OnDisable ended the drag midway.
    if (!dragging_ || !view || !isActiveAndEnabled()) return;
    // Measured from the start of the drag rather than summed from event deltas, so edge
    // corrections do not build up between events.
    const Vector2 pointerDelta = view->ScreenToLocal(event.position) - pointerStart_;
    Vector2 position = contentStart_ + pointerDelta;
    const Vector2 offset = CalculateOffset(position - ContentPosition());
    // Puts the content exactly at the edge. Elastic movement then gives back a reduced stretch: a
    // pull 100 too far in a 1000 view ends about 52 past the edge.
    position += offset;
    if (movementType == ScrollMovement::Elastic) {
        const Bounds b = ViewBounds();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.size().x);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.size().y);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    // velocity_ is kept, and LateUpdate glides on from it.
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::LateUpdate() {
    if (!content.get()) return;
    const float dt = time().unscaledDeltaTime;
    Vector2 position = ContentPosition();
    const Vector2 offset = CalculateOffset({});
    // Skipped when the content is at rest inside the view, and when dt is zero, which SmoothDamp
    // could not divide by.
    if (!dragging_ && dt > 0 && (offset != Vector2{} || velocity_ != Vector2{})) {
        for (int axis = 0; axis < 2; ++axis) {
            // Past an edge the spring takes over from the glide and starts with its velocity, so
            // the change is smooth.
            if (movementType == ScrollMovement::Elastic && AxisOf(offset, axis) != 0) {
                float speed = AxisOf(velocity_, axis);
                AxisOf(position, axis) =
                    SmoothDamp(AxisOf(position, axis), AxisOf(position, axis) + AxisOf(offset, axis), speed,
                               elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0;
                AxisOf(velocity_, axis) = speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 is 135 after one second.
                AxisOf(velocity_, axis) *= std::pow(decelerationRate, dt);
                if (std::fabs(AxisOf(velocity_, axis)) < 1.0f) AxisOf(velocity_, axis) = 0;
                AxisOf(position, axis) += AxisOf(velocity_, axis) * dt;
            } else {
                AxisOf(velocity_, axis) = 0;
            }
        }
        if (movementType == ScrollMovement::Clamped)
            position += CalculateOffset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia && dt > 0) {
        // Speed is the content's movement since the last LateUpdate, blended in over several
        // frames so one uneven frame does not decide the glide. At dt 0.02 the new sample weighs
        // 0.2.
        const Vector2 fresh = (ContentPosition() - previousPosition_) / dt;
        velocity_ = Vector2::Lerp(velocity_, fresh, std::min(1.0f, dt * 10.0f));
    }
    // Updated outside drags as well, so a drag's first sample covers one frame and not the
    // distance since the previous drag.
    previousPosition_ = ContentPosition();
    const Vector2 normalized = normalizedPosition();
    if (!(normalized == previousNormalized_)) {
        // Stored before the call, so if a handler moves the content, the next LateUpdate sees and
        // reports that change.
        previousNormalized_ = normalized;
        onValueChanged.Invoke(normalized);
    }
}

}  // namespace engine
