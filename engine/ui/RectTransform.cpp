/*
 * Works out interface rectangles on demand from anchors, pivot and sizeDelta. Sizes recurse up the
 * parents until a root canvas, or an object whose parent has no rectangle, ends the chain, so they
 * are current without a layout pass. Positions live in the Transform's localPosition;
 * AnchorReference converts between that and the anchored position. UpdateLayoutState keeps the
 * last reference, parent and size, to shift localPosition when the reference moves and to report
 * size changes.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {
Canvas* RootCanvasOn(const GameObject& object) {
    Canvas* c = object.GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
}  // namespace

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        if (auto* c = t->gameObject().GetComponent<Canvas>()) return c;
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->size() : Vector2{};
}

Vector2 RectTransform::size() const {
    if (Canvas* root = RootCanvasOn(gameObject())) return root->canvasSize();
    const Vector2 parent = ParentSize();
    // With a parent 1080 wide, anchors 0 to 1 and sizeDelta.x -40, the width is 1080 - 40 = 1040.
    return {parent.x * (anchorMax.x - anchorMin.x) + sizeDelta.x,
            parent.y * (anchorMax.y - anchorMin.y) + sizeDelta.y};
}

Rect RectTransform::rect() const {
    const Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = parentRect();
    // With a zero reference, anchoredPosition equals localPosition.
    if (!parent || RootCanvasOn(gameObject())) return {};
    const Rect pr = parent->rect();
    // The reference lies between the anchors at the pivot's fraction: anchors 0 and 1 with pivot
    // 0.25 give a quarter of the parent.
    const Vector2 a{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                    anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
    return transform().localPosition.XY() - AnchorReference();
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 ref = AnchorReference();
    transform().localPosition.x = ref.x + position.x;
    transform().localPosition.y = ref.y + position.y;
    // Records the reference this position was set against; otherwise the next layout pass could
    // add the same shift again.
    lastReference_ = ref;
    referenceKnown_ = true;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    const Vector2 parent = ParentSize();
    if (axis == Axis::Horizontal)
        sizeDelta.x = value - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - parent.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::StretchToParent(float left, float bottom, float right, float top) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    // Size is the parent's minus both insets; the pivot sits between the insets in proportion.
    sizeDelta = {-(left + right), -(bottom + top)};
    // Needs the new anchors in place, since the reference is computed from them. Insets of 10 left
    // and 30 right with a centred pivot give x = 5 - 15 = -10.
    SetAnchoredPosition(
        {left * (1.0f - pivot.x) - right * pivot.x, bottom * (1.0f - pivot.y) - top * pivot.y});
}

Affine2D RectTransform::LocalMatrix() const {
    Affine2D m = Affine2D::FromLocal(transform());
    // Multiplied on the right, so it acts first, in the rectangle's own space where the pivot is
    // the origin. Children shrink too, because their path to the screen passes through this
    // matrix.
    if (visualScale != 1.0f) m = m * Affine2D::Scaling({visualScale, visualScale});
    return m;
}

Affine2D RectTransform::LocalToScreen() const {
    Affine2D m;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        const GameObject& o = t->gameObject();
        // The walk stops here without applying the root's own Transform; RootToScreen takes its
        // place.
        if (Canvas* root = RootCanvasOn(o)) return root->RootToScreen() * m;
        const auto* r = o.GetComponent<RectTransform>();
        m = (r ? r->LocalMatrix() : Affine2D::FromLocal(*t)) * m;
    }
    return m;
}

Rect RectTransform::ScreenRect() const {
    return LocalToScreen().Bounds(rect());
}

std::optional<Vector2> RectTransform::ScreenPoint() const {
    if (!gameObject().activeInHierarchy()) return std::nullopt;
    return LocalToScreen().Apply(rect().Center());
}

bool RectTransform::UpdateLayoutState() {
    const Vector2 ref = AnchorReference();
    // A new parent: localPosition was already set against it (SetParent keeps the world place).
    const Transform* parent = transform().parent();
    if (parent != lastParent_) referenceKnown_ = false;
    lastParent_ = parent;
    // For an object anchored at the right edge of a centred parent, growth from 1080 to 1200 moves
    // the reference from 540 to 600, so localPosition.x gains 60.
    if (referenceKnown_ && !(ref == lastReference_)) {
        transform().localPosition.x += ref.x - lastReference_.x;
        transform().localPosition.y += ref.y - lastReference_.y;
    }
    lastReference_ = ref;
    referenceKnown_ = true;
    const Vector2 s = size();
    // lastSize_ starts at (-1, -1), so the first pass reports a change for any non-negative size.
    const bool changed = !(s == lastSize_);
    lastSize_ = s;
    return changed;
}

}  // namespace engine
