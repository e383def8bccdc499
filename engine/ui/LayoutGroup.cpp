/*
 * Collects the children that take part, measures them and places them one after another along a
 * main axis. Row and column share the same code: axis 0 is x, axis 1 is y, and horizontal() picks
 * the main one. Measuring and arranging use the same child list and preferred sizes, so a fitter's
 * result agrees with the later placement.
 */
#include "engine/ui/LayoutGroup.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

namespace engine {
namespace {

// A negative preference leaves the child's current size in that direction; zero is a real
// preference.
Vector2 PreferredOf(const RectTransform& child) {
    Vector2 s = child.size();
    if (auto* e = child.gameObject().GetComponent<LayoutElement>()) {
        if (e->preferredWidth >= 0) s.x = e->preferredWidth;
        if (e->preferredHeight >= 0) s.y = e->preferredHeight;
    }
    return s;
}
}  // namespace

void LayoutGroup::Children(std::vector<RectTransform*>& out) const {
    out.clear();
    for (Transform* t : transform().children()) {
        GameObject& o = t->gameObject();
        if (!o.activeSelf()) continue;
        auto* r = o.GetComponent<RectTransform>();
        if (!r) continue;
        if (auto* e = o.GetComponent<LayoutElement>(); e && e->enabled() && e->ignoreLayout) continue;
        out.push_back(r);
    }
    // Reversed after filtering, so spacing and sizes simply follow the new order.
    if (reverseArrangement) std::reverse(out.begin(), out.end());
}

Vector2 LayoutGroup::PreferredSize() const {
    std::vector<RectTransform*> children;
    Children(children);
    const int main = horizontal() ? 0 : 1, cross = 1 - main;
    Vector2 total;
    for (RectTransform* c : children) {
        const Vector2 s = PreferredOf(*c);
        // Sizes add up along the main axis, and the largest counts across it. In a row, 100 x 50
        // and 80 x 70 with spacing 10 and padding 5 on each side need 200 x 80.
        AxisOf(total, main) += AxisOf(s, main);
        AxisOf(total, cross) = std::max(AxisOf(total, cross), AxisOf(s, cross));
    }
    // Guarded because with no children the gap count would be -1; an empty group needs just its
    // padding.
    if (children.size() > 1) AxisOf(total, main) += spacing * static_cast<float>(children.size() - 1);
    total.x += padding.left + padding.right;
    total.y += padding.top + padding.bottom;
    return total;
}

void LayoutGroup::Arrange() {
    auto* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    std::vector<RectTransform*> children;
    Children(children);
    if (children.empty()) return;
    const int main = horizontal() ? 0 : 1, cross = 1 - main;
    const bool controlMain = main == 0 ? childControlWidth : childControlHeight;
    const bool controlCross = cross == 0 ? childControlWidth : childControlHeight;
    const bool expandMain = main == 0 ? childForceExpandWidth : childForceExpandHeight;
    const bool expandCross = cross == 0 ? childForceExpandWidth : childForceExpandHeight;

    const Rect r = self->rect();
    const Vector2 inner{r.width - padding.left - padding.right, r.height - padding.top - padding.bottom};
    std::vector<Vector2> sizes;
    sizes.reserve(children.size());
    float used = spacing * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(PreferredOf(*c));
        used += AxisOf(sizes.back(), main);
    }
    const float free = AxisOf(inner, main) - used;
    // Spare room is split equally and children are not shrunk when there is none. With 400 inside,
    // two children of 100 and spacing 20, 180 is free and both grow to 190.
    if (controlMain && expandMain && free > 0)
        for (Vector2& s : sizes) AxisOf(s, main) += free / static_cast<float>(sizes.size());
    if (controlCross && expandCross)
        for (Vector2& s : sizes) AxisOf(s, cross) = AxisOf(inner, cross);
    // Summed again because stretching may have changed the sizes.
    float total = spacing * static_cast<float>(children.size() - 1);
    for (const Vector2& s : sizes) total += AxisOf(s, main);

    // Where the row starts along the main axis, and each child's place across it (fractions of the slack).
    const Vector2 align = AnchorFraction(childAlignment);
    // Positions measured from the top-left inner corner: x grows right, y grows down.
    const float mainFraction = main == 0 ? align.x : 1.0f - align.y;
    const float crossFraction = cross == 0 ? align.x : 1.0f - align.y;
    // Children that overflow start at the inner edge whatever the alignment, since negative slack
    // is cut to 0.
    float cursor = std::max(0.0f, AxisOf(inner, main) - total) * mainFraction;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* c = children[i];
        const Vector2 s = sizes[i];
        c->anchorMin = c->anchorMax = {0.0f, 1.0f};  // placed from the parent's top-left corner
        if (controlMain || controlCross) {
            // With both anchors at one point, sizeDelta is the child's size.
            if (controlMain) AxisOf(c->sizeDelta, main) = AxisOf(s, main);
            if (controlCross) AxisOf(c->sizeDelta, cross) = AxisOf(s, cross);
        }
        // Negative for a child larger than the inner space: 140 in 100, centred, gives -20,
        // overhanging both sides equally.
        const float crossOffset = (AxisOf(inner, cross) - AxisOf(s, cross)) * crossFraction;
        Vector2 topLeft;  // of the child, from the inner top-left, y down
        AxisOf(topLeft, main) = cursor;
        AxisOf(topLeft, cross) = crossOffset;
        const float left = padding.left + topLeft.x, top = padding.top + topLeft.y;
        // The position refers to the child's pivot with y up, hence the minus sign. Left 10, top
        // 10, size 100 x 40 and a centred pivot give (60, -30).
        c->SetAnchoredPosition({left + s.x * c->pivot.x, -(top + s.y * (1.0f - c->pivot.y))});
        cursor += AxisOf(s, main) + spacing;
    }
}

}  // namespace engine
