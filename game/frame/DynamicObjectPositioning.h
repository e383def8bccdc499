#pragma once
// Places its object against a screen edge (or beside the middle) at its own depth, by a share of its own
// width, so a decoration (or a board's wall) hugs the edge on every aspect ratio. It acts when created
// and again when the screen changes size (a turned or resized window).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class DynamicObjectPositioning : public engine::Component {
  public:
    enum class ObjectType { Collider = 0, Image = 1, Sprite = 2, Rect = 3, Collider2D = 4 };
    enum class Edge { original = 0, leftEdge = 1, rightEdge = 2, centerLeft = 3, centerRight = 4 };
    enum class OffsetSize {
        center = 0,
        thirdSize = 1,
        halfSize = 2,
        twoThirdsSize = 3,
        fullSize = 4,
        doubleSize = 5,
        custom = 6
    };

    ObjectType objectType = ObjectType::Sprite;
    Edge edge = Edge::original;
    OffsetSize offsetSize = OffsetSize::center;
    float customOffset = 0.0f;

    engine::Vector3 leftBorder, rightBorder, center;  // the screen's edges and middle at the object's depth
    float newXPosition = 0.0f;
    engine::Vector3 objectSize;
    float distance = 0.0f;
    float offset = 0.0f;

    void Awake() override { Place(); }
    // A builder may set the choices after adding it: placing again is harmless.
    void Start() override { Place(); }
    void LateUpdate() override;
    void Place();

    static float OffsetFor(OffsetSize size, float width, float customOffset);

  private:
    engine::Vector3 MeasureSize() const;
    int placedWidth_ = 0;
    int placedHeight_ = 0;
};

}  // namespace game
