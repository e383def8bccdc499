#pragma once
// Places an object relative to the screen's left edge, right edge or centre, so the board's walls sit
// at the edges of any screen shape.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame2DynamicObjectPositioning : public engine::Component {
  public:
    enum class ObjectType { Collider2D, Collider, Image, Sprite, Rect };
    enum class Edge { original, leftEdge, rightEdge, centerLeft, centerRight };
    enum class OffsetSize { center, thirdSize, halfSize, twoThirdsSize, fullSize, doubleSize, custom };

    ObjectType objectType = ObjectType::Sprite;
    Edge edge = Edge::original;
    OffsetSize offsetSize = OffsetSize::center;
    float customOffset = 0.0f;

    engine::Vector3 leftBorder;
    engine::Vector3 rightBorder;
    engine::Vector3 center;
    engine::Vector2 objectSize;
    float offset = 0.0f;
    float newXPosition = 0.0f;
    float distance = 10.0f;

    void Start() override;
    // A window can be turned or resized after the object was placed.
    void LateUpdate() override;
    void Place();

  private:
    engine::Vector2 SizeOf() const;
    int placedWidth_ = 0;
    int placedHeight_ = 0;
};

}  // namespace game
