/*
 * Holds the recipes for the snake, its body segments and the food, and builds the hedges around
 * the board. Each prefab is a function that fills an empty root object when it is instantiated, so
 * nothing of the snake or the food exists until then. The snake recipe links its parts into a
 * chain: each follower points at the part in front of it, and the head keeps the last segment and
 * the tail so that Eat can lengthen the chain. Tags decide what a contact with the head means.
 */
#include "game/minigames/snake/MiniGame2Prefabs.h"
#include "game/frame/DynamicObjectPositioning.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/minigames/snake/MiniGame2Constants.h"
#include "game/minigames/snake/MiniGame2Player.h"
#include "game/minigames/snake/MiniGame2SnakeObject.h"

namespace game {

namespace {

constexpr float HEAD_RADIUS = 0.12f;  // small enough to pass its own neck in a turn
constexpr float SEGMENT_RADIUS = 0.1f;
constexpr int SAFE_NECK_SEGMENTS = 3;  // the first segments bend with the head and never end the game
constexpr int START_SEGMENTS = 3;
constexpr float FOOD_RADIUS = 0.3f;
constexpr float WALL_THICKNESS = 0.6f;
constexpr float TOP_WALL_Y = 3.6f;  // under the score strip
constexpr float BOTTOM_WALL_Y = -4.6f;
constexpr float WIDE_WALL = 24.0f;  // wider than any landscape screen
// Higher orders are drawn on top: the head covers the body, the body covers the tail, and the
// snake covers food and hedges.
constexpr int HEAD_ORDER = 30;
constexpr int BODY_ORDER = 20;
constexpr int TAIL_ORDER = 19;
constexpr int FOOD_ORDER = 10;
constexpr int WALL_ORDER = 5;

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& path, int order) {
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(path));
    renderer.sortingOrder = order;
    return renderer;
}

// Shared by the starting body and the segments added by eating. The follower's targetObj is left
// for the caller to set; without a target it stays where it is.
void MakeSegment(engine::GameObject& segment, bool endsGame) {
    AddSprite(segment, "minigames/snake/body", BODY_ORDER);
    auto& collider = segment.AddComponent<engine::CircleCollider2D>();
    collider.radius = SEGMENT_RADIUS;
    collider.isTrigger = true;
    // An untagged segment still touches the head's collider, but the head ignores the contact.
    if (endsGame) segment.tag = MiniGame2Constants::CONSTRAINTS;
    segment.AddComponent<MiniGame2SnakeObject>();
}

}  // namespace

engine::Prefab MiniGame2SegmentPrefab() {
    return [](engine::GameObject& root) { MakeSegment(root, true); };
}

// Head, segments and tail are siblings under the root, so the body does not inherit the head's
// moves and turns. Eat relies on this when it puts new segments under the head's parent.
engine::Prefab MiniGame2SnakePrefab() {
    return [](engine::GameObject& root) {
        // The head starts facing right, the body trailing to its left at the follow spacing.
        auto& head = root.CreateChild("Head");
        head.transform().localEulerAngles.z = MiniGame2Player::RIGHT_DEGREES;
        AddSprite(head, "minigames/snake/head", HEAD_ORDER);
        auto& body = head.AddComponent<engine::Rigidbody2D>();
        // Kinematic, because the head is moved by its own Update and not by forces.
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        auto& collider = head.AddComponent<engine::CircleCollider2D>();
        collider.radius = HEAD_RADIUS;
        collider.isTrigger = true;
        auto& player = head.AddComponent<MiniGame2Player>();
        player.snakeObj = MiniGame2SegmentPrefab();
        // The distance the head covers during one follower's lag: 1 / (0.045 * 3.6) is 6.17, cut
        // to 6 frames, and 0.045 * 6 = 0.27. The body thus starts at the gaps it keeps while
        // moving. It is also more than the two radii together, 0.12 + 0.1 = 0.22, so the head does
        // not overlap the first segment on a straight run.
        const float spacing =
            player.snakeSpeed * static_cast<float>(MiniGame2SnakeObject::DelayFrames(player.snakeSpeed));
        engine::GameObject* front = &head;
        for (int i = 1; i <= START_SEGMENTS; ++i) {
            auto& segment = root.CreateChild("Segment" + std::to_string(i));
            segment.transform().localPosition = {-spacing * static_cast<float>(i), 0, 0};
            segment.transform().localEulerAngles.z = MiniGame2Player::RIGHT_DEGREES;
            // False for segments 1, 2 and 3, so with the present counts the whole starting body is
            // harmless; a START_SEGMENTS of 4 would make the fourth one deadly. Segments gained by
            // eating come from MiniGame2SegmentPrefab and are always tagged.
            MakeSegment(segment, i > SAFE_NECK_SEGMENTS);
            segment.GetComponent<MiniGame2SnakeObject>()->targetObj = front;
            front = &segment;
        }
        // After the loop, front is the last segment, the place where Eat attaches the next one.
        player.linkObj = front;
        auto& tail = root.CreateChild("Tail");
        // One gap behind the last segment: -0.27 * 4 = -1.08. The tail gets no collider, so the
        // head can cross it without a contact.
        tail.transform().localPosition = {-spacing * static_cast<float>(START_SEGMENTS + 1), 0, 0};
        tail.transform().localEulerAngles.z = MiniGame2Player::RIGHT_DEGREES;
        AddSprite(tail, "minigames/snake/tail", TAIL_ORDER);
        auto& tailFollower = tail.AddComponent<MiniGame2SnakeObject>();
        tailFollower.targetObj = front;
        player.tail = &tailFollower;
    };
}

std::vector<engine::Prefab> MiniGame2FoodPrefabs() {
    std::vector<engine::Prefab> foods;
    for (int kind = 1; kind <= 5; ++kind) {
        // kind is copied into the function, since the function runs after the loop variable is
        // gone. The kinds 1 to 5 pick the sprites food1 to food5.
        foods.push_back([kind](engine::GameObject& root) {
            root.tag = MiniGame2Constants::SNAKE_FOOD;
            AddSprite(root, "minigames/snake/food" + std::to_string(kind), FOOD_ORDER);
            auto& collider = root.AddComponent<engine::CircleCollider2D>();
            collider.radius = FOOD_RADIUS;
            collider.isTrigger = true;
        });
    }
    return foods;
}

void AddMiniGame2Walls(engine::GameObject& board) {
    using Positioning = DynamicObjectPositioning;
    // The side hedges reach the outer edges of the top and bottom ones: 3.6 + 4.6 + 0.6 = 8.8 high
    // around a centre of -0.5, so from -4.9 to 3.9.
    const float sideHeight = TOP_WALL_Y - BOTTOM_WALL_Y + WALL_THICKNESS;
    struct Wall {
        const char* name;
        const char* sprite;
        engine::Vector3 position;
        engine::Vector2 size;
        Positioning::Edge edge;
    };
    const Wall walls[] = {
        {"WallTop",
         "minigames/snake/hedge_long",
         {0, TOP_WALL_Y, 0},
         {WIDE_WALL, WALL_THICKNESS},
         Positioning::Edge::original},
        {"WallBottom",
         "minigames/snake/hedge_long",
         {0, BOTTOM_WALL_Y, 0},
         {WIDE_WALL, WALL_THICKNESS},
         Positioning::Edge::original},
        {"WallLeft",
         "minigames/snake/hedge_side",
         {0, (TOP_WALL_Y + BOTTOM_WALL_Y) / 2, 0},
         {WALL_THICKNESS, sideHeight},
         Positioning::Edge::leftEdge},
        {"WallRight",
         "minigames/snake/hedge_side",
         {0, (TOP_WALL_Y + BOTTOM_WALL_Y) / 2, 0},
         {WALL_THICKNESS, sideHeight},
         Positioning::Edge::rightEdge},
    };
    for (const Wall& wall : walls) {
        auto& object = board.CreateChild(wall.name);
        // The same tag as on the deadly segments, which is how the head knows that it has to die
        // here.
        object.tag = MiniGame2Constants::CONSTRAINTS;
        object.transform().localPosition = wall.position;
        AddSprite(object, wall.sprite, WALL_ORDER);
        auto& collider = object.AddComponent<engine::BoxCollider2D>();
        collider.size = wall.size;
        // The long hedges stay at their fixed place, as 24 units span the screen anyway. The side
        // ones have x = 0 only as a start and get their real place from the component below.
        if (wall.edge == Positioning::Edge::original) continue;
        auto& placement = object.AddComponent<Positioning>();
        placement.objectType = Positioning::ObjectType::Collider2D;
        placement.edge = wall.edge;
        placement.offsetSize = Positioning::OffsetSize::halfSize;
    }
}

}  // namespace game
