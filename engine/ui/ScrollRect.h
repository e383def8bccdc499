#pragma once
// A scroll view: the content moves under the viewport with a finger drag, keeps gliding after release
// (inertia), and springs back (elastic) or stops (clamped) at its edges. The normalised position is 0 at
// the left/bottom end of the content and 1 at the right/top end.
//
// The content is expected to be a child of the viewport without rotation or scale between them.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIEvent.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // this object's rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    ScrollMovement movementType = ScrollMovement::Elastic;
    float elasticity = 0.1f;  // seconds the spring-back takes, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    UIEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& event) override;
    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
    };
    RectTransform* View() const;
    Bounds ViewBounds() const;
    // The content's bounds in the viewport's space, widened to the view where it is smaller.
    Bounds ContentBounds() const;
    // How far the content must move (in the viewport's space) to sit inside the view after moving by delta.
    Vector2 CalculateOffset(Vector2 delta) const;
    Vector2 ContentPosition() const;
    void SetContentPosition(Vector2 position);
    void SetAxisNormalized(int axis, float value);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    Vector2 previousNormalized_{-1.0f, -1.0f};
};

}  // namespace engine
