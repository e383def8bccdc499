/*
 * Place converts the screen's left, right and middle to world points, measures the object and sets
 * its x from the chosen edge and offset. Start runs it once, and LateUpdate repeats it when the
 * screen size differs from the one last used. Only x changes; y and z keep their values.
 */
#include "game/minigames/snake/MiniGame2DynamicObjectPositioning.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

void MiniGame2DynamicObjectPositioning::Start() {
    Place();
}

void MiniGame2DynamicObjectPositioning::LateUpdate() {
    const auto& screen = engine().screen();
    // Place records the size only after it has found a camera, so an object that started without
    // one is tried again on later frames.
    if (screen.width != placedWidth_ || screen.height != placedHeight_) Place();
}

engine::Vector2 MiniGame2DynamicObjectPositioning::SizeOf() const {
    engine::GameObject& object = gameObject();
    switch (objectType) {
        case ObjectType::Collider2D:
            if (auto* box = object.GetComponent<engine::BoxCollider2D>()) {
                const engine::Rect bounds = box->bounds();
                return {bounds.width, bounds.height};
            }
            break;
        case ObjectType::Collider:
            if (auto* box = object.GetComponent<engine::BoxCollider>()) {
                // This collider's size is multiplied by the world scale here, while the other
                // cases use the bounds or rectangle as they come.
                const engine::Vector3 scale = transform().lossyScale();
                return {box->size.x * scale.x, box->size.y * scale.y};
            }
            break;
        case ObjectType::Image:
        case ObjectType::Rect:
            if (auto* rect = object.GetComponent<engine::RectTransform>()) {
                const engine::Rect area = rect->rect();
                return {area.width, area.height};
            }
            break;
        case ObjectType::Sprite:
            if (auto* sprite = object.GetComponent<engine::SpriteRenderer>()) {
                const engine::Rect bounds = sprite->bounds();
                return {bounds.width, bounds.height};
            }
            break;
    }
    // Reached when the object lacks the component its objectType names.
    return {};
}

void MiniGame2DynamicObjectPositioning::Place() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const auto& screen = engine().screen();
    placedWidth_ = screen.width;
    placedHeight_ = screen.height;
    const float width = static_cast<float>(screen.width);
    leftBorder = camera->ScreenToWorldPoint({0, 0, distance});
    rightBorder = camera->ScreenToWorldPoint({width, 0, distance});
    center = camera->ScreenToWorldPoint({width / 2, 0, distance});
    objectSize = SizeOf();
    const float fractions[] = {0.0f, 1.0f / 3.0f, 0.5f, 2.0f / 3.0f, 1.0f, 2.0f};
    // Custom is tested first because the table has no entry for it. Its sign is flipped, so a
    // positive value pushes outward from an edge: a left border at -8 with customOffset 1 gives
    // -9. With halfSize, an object 3 wide gets offset 1.5 and lands at -6.5.
    offset = offsetSize == OffsetSize::custom ? -customOffset
                                              : objectSize.x * fractions[static_cast<int>(offsetSize)];
    engine::Vector3 position = transform().position();
    switch (edge) {
        // The object keeps its x, though the borders, size and offset are still refreshed.
        case Edge::original:
            newXPosition = position.x;
            break;
        case Edge::leftEdge:
            newXPosition = leftBorder.x + offset;
            break;
        case Edge::rightEdge:
            newXPosition = rightBorder.x - offset;
            break;
        case Edge::centerLeft:
            newXPosition = center.x - offset;
            break;
        case Edge::centerRight:
            newXPosition = center.x + offset;
            break;
    }
    position.x = newXPosition;
    transform().SetPosition(position);
}

}  // namespace game
