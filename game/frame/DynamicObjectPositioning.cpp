/*
 * Works out an x position from the screen's borders at the object's depth and moves the object
 * there, leaving y and z alone. Place does the whole job: it measures the object, turns the chosen
 * share of its width into an offset and applies that to the chosen edge. LateUpdate calls it again
 * only when the screen size differs from the one last placed for.
 */
#include "game/frame/DynamicObjectPositioning.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

// For a width of 6, thirdSize gives 2, halfSize 3 and doubleSize 12.
float DynamicObjectPositioning::OffsetFor(OffsetSize size, float width, float custom) {
    switch (size) {
        case OffsetSize::center:
            return 0.0f;
        case OffsetSize::thirdSize:
            return width / 3.0f;
        case OffsetSize::halfSize:
            return width * 0.5f;
        case OffsetSize::twoThirdsSize:
            return 2.0f * width / 3.0f;
        case OffsetSize::fullSize:
            return width;
        case OffsetSize::doubleSize:
            return 2.0f * width;
        case OffsetSize::custom:
            // Negated, so a positive custom value pushes outwards at an edge: 2 at the left edge
            // lands two units left of it.
            return -custom;
    }
    return 0.0f;
}

// A missing component or sprite gives a zero size, so every width-based offset becomes 0 and the
// object's origin lands right on the edge.
engine::Vector3 DynamicObjectPositioning::MeasureSize() const {
    switch (objectType) {
        case ObjectType::Collider:
            if (auto* collider = gameObject().GetComponent<engine::Collider>())
                return collider->bounds().size;
            break;
        case ObjectType::Image:
            if (auto* image = gameObject().GetComponent<engine::Image>(); image && image->sprite) {
                const engine::Vector2 s = image->sprite->size();
                return {s.x, s.y, 0};
            }
            break;
        case ObjectType::Sprite:
            if (auto* renderer = gameObject().GetComponent<engine::SpriteRenderer>()) {
                const engine::Rect b = renderer->bounds();
                return {b.width, b.height, 0};
            }
            break;
        case ObjectType::Collider2D:
            if (auto* box = gameObject().GetComponent<engine::Collider2D>()) {
                const engine::Rect b = box->bounds();
                return {b.width, b.height, 0};
            }
            break;
        case ObjectType::Rect:
            if (auto* rect = gameObject().GetComponent<engine::RectTransform>())
                return {rect->size().x, rect->size().y, 0};
            break;
    }
    return {};
}

void DynamicObjectPositioning::LateUpdate() {
    const auto& screen = engine().screen();
    if (screen.width != placedWidth_ || screen.height != placedHeight_) Place();
}

void DynamicObjectPositioning::Place() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    // Recorded only once a camera exists; until then the sizes stay unmatched and LateUpdate keeps
    // trying.
    placedWidth_ = engine().screen().width;
    placedHeight_ = engine().screen().height;
    const engine::Vector3 position = transform().position();
    // Depth from the camera along z; under a perspective camera the borders lie further apart the
    // deeper the object is.
    distance = position.z - camera->transform().position().z;
    const auto width = static_cast<float>(camera->view().screenWidth);
    leftBorder = camera->ScreenToWorldPoint({0, 0, distance});
    rightBorder = camera->ScreenToWorldPoint({width, 0, distance});
    center = camera->ScreenToWorldPoint({width * 0.5f, 0, distance});
    objectSize = MeasureSize();
    offset = OffsetFor(offsetSize, objectSize.x, customOffset);
    switch (edge) {
        case Edge::original:
            newXPosition = position.x;
            break;
        case Edge::leftEdge:
            newXPosition = leftBorder.x + offset;
            break;
        case Edge::rightEdge:
            // The sign flips against the left edge so that the same offset points inwards: border
            // 10, width 4 and halfSize give x = 8.
            newXPosition = rightBorder.x - offset;
            break;
        case Edge::centerLeft:
            newXPosition = center.x - offset;
            break;
        case Edge::centerRight:
            newXPosition = center.x + offset;
            break;
    }
    transform().SetPosition({newXPosition, position.y, position.z});
}

}  // namespace game
