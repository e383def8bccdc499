#pragma once
// The layout rectangle of an interface object: anchors in the parent's rectangle, a pivot, a size and a
// position relative to the anchors.
//
// The object's Transform stays the source of its placement: localPosition is the pivot's position in the
// parent rectangle's space (units of the canvas' 1080 x 1920 reference), and localScale and the z rotation
// turn and scale the rectangle about its pivot, so tweens on the Transform move widgets as they move
// world objects. anchoredPosition is read from localPosition; when the parent's size changes (a screen
// resize), the layout pass shifts localPosition so anchoredPosition stays. A root canvas' rectangle is the
// whole screen in canvas units whatever its Transform holds.

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Introspection.h"

namespace engine {

class Canvas;

// Told when the rectangle of its object changes size (after the layout pass has run).
class IRectSizeHandler {
  public:
    virtual ~IRectSizeHandler() = default;
    virtual void OnRectSizeChanged() = 0;
};

enum class Axis { Horizontal, Vertical };

class RectTransform : public Component, public IScreenPlacement {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    // The size beyond what the anchors span (the plain size when both anchors are equal).
    Vector2 sizeDelta{100.0f, 100.0f};

    // Pivot position relative to the anchor reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Size in canvas units.
    Vector2 size() const;
    // The rectangle in its own space (origin at the pivot).
    Rect rect() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors and size in one call: stretch to the parent with insets (left, bottom, right, top).
    void StretchToParent(float left = 0, float bottom = 0, float right = 0, float top = 0);

    RectTransform* parentRect() const;
    // The canvas this rectangle belongs to (its own or the nearest above), or null.
    Canvas* canvas() const;
    // Maps this rectangle's space to screen pixels (origin bottom-left), through the canvas.
    Affine2D LocalToScreen() const;
    Vector2 ScreenToLocal(Vector2 screen) const { return LocalToScreen().Inverse().Apply(screen); }
    // Axis-aligned screen bounds of the rectangle.
    Rect ScreenRect() const;
    bool ContainsScreenPoint(Vector2 screen) const { return rect().Contains(ScreenToLocal(screen)); }
    // IScreenPlacement: the rectangle's centre on screen.
    std::optional<Vector2> ScreenPoint() const override;

    // A temporary visual scale about the pivot (a pressed button's shrink) that layout ignores.
    float visualScale = 1.0f;

    // --- used by the layout pass ---
    // Moves localPosition so anchoredPosition survives a change of the anchor reference point, and
    // reports whether the size changed since the previous pass.
    bool UpdateLayoutState();
    // This object's own step from its parent's space (its Transform plus the visual scale).
    Affine2D LocalMatrix() const;

  private:
    Vector2 AnchorReference() const;
    Vector2 ParentSize() const;

    Vector2 lastReference_;
    const Transform* lastParent_ = nullptr;
    Vector2 lastSize_{-1.0f, -1.0f};
    bool referenceKnown_ = false;
};

}  // namespace engine
