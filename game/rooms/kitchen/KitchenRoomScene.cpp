/*
 * Builds the kitchen: the mouth and approach triggers, the food anchors, the buttons and the
 * template from which FoodUtils makes its items. KitchenRoom and FoodUtils sit on the controller
 * and receive their pointers here, which their Start methods rely on. The food and the zones meet
 * through trigger names, which FoodTouchFollower compares, and the item's picture is found by
 * child order. Button callbacks lead back to the two components.
 */
#include <string>

#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/RoomBuilders.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/kitchen/FoodBiteEffects.h"
#include "game/rooms/kitchen/FoodColliderPosition.h"
#include "game/rooms/kitchen/FoodCountBadge.h"
#include "game/rooms/kitchen/FoodTouchFollower.h"
#include "game/rooms/kitchen/FoodUtils.h"
#include "game/rooms/kitchen/KitchenRoom.h"
#include "game/shop/Catalogues.h"

namespace game {

namespace {

using engine::ui::Anchors;

constexpr int FOOD_ORDER = 250;    // food above the pet, so it can reach the mouth
constexpr float TABLE_Y = -5.45f;  // world units, the top just under the plates
constexpr float FOOD_Y = -3.7f;    // above the HUD strip
constexpr float SLOT_X = 2.4f;     // the three plates fit the narrowest phone between the arrows
// Items enter and leave here, 7.2 - 2.4 = 4.8 units beyond the side plates.
constexpr float ENTRY_X = 7.2f;
constexpr engine::Vector3 MOUTH_ANCHOR{0.0f, -0.75f,
                                       0.0f};  // FoodColliderPosition lifts the zone to the mouth
constexpr engine::Vector2 MOUTH_SIZE{1.6f, 1.2f};
constexpr engine::Vector3 RANGE_SPOT{0.0f, 0.4f, 0.0f};
constexpr engine::Vector2 RANGE_SIZE{6.0f, 6.0f};
constexpr engine::Vector2 FOOD_TOUCH_SIZE{2.0f, 2.0f};
constexpr float FOOD_SCALE = 0.7f;
constexpr float PLATE_Y = -0.7f;
constexpr engine::Vector2 BUTTON_SIZE{170, 170};
constexpr engine::Vector2 ARROW_SIZE{150, 150};

engine::SpriteRenderer& AddSprite(engine::GameObject& object, const std::string& path, int order) {
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(path));
    // A higher order is drawn in front: the plate at 249 lies under the food at 250, and the
    // crumbs get 251.
    renderer.sortingOrder = order;
    return renderer;
}

engine::GameObject& AddTrigger(engine::Scene& scene, const char* name, engine::Vector3 at,
                               engine::Vector2 size, engine::Transform* parent = nullptr) {
    // The name is more than a label, as FoodTouchFollower tells the zones apart by it.
    engine::GameObject& zone = scene.CreateObject(name, parent);
    zone.transform().localPosition = at;
    auto& box = zone.AddComponent<engine::BoxCollider2D>();
    box.size = size;
    box.isTrigger = true;
    return zone;
}

// One food item: a plate (child 0) and the draggable food picture (child 1) with its count badge.
engine::Prefab FoodItemTemplate() {
    return [](engine::GameObject& root) {
        root.AddComponent<FoodCountBadge>();
        engine::GameObject& plate = root.CreateChild("plate");
        plate.transform().localPosition = {0.0f, PLATE_Y, 0.0f};
        AddSprite(plate, "rooms/kitchen/plate", FOOD_ORDER - 1);
        // The picture must stay the second child, since ShowBiteStage changes the sprite of child
        // 1.
        engine::GameObject& food = root.CreateChild("foodPicture");
        food.transform().localScale = {FOOD_SCALE, FOOD_SCALE, 1.0f};
        // Only a starting picture; CreateItem replaces it with the sprite of the owned food.
        AddSprite(food, "Food/Apple", FOOD_ORDER);
        food.AddComponent<engine::AudioSource>();
        auto& body = food.AddComponent<engine::Rigidbody2D>();
        // Kinematic keeps gravity and contacts from moving the picture; its place comes from the
        // finger and from its item.
        body.bodyType = engine::RigidbodyType2D::Kinematic;
        auto& box = food.AddComponent<engine::BoxCollider2D>();
        box.size = FOOD_TOUCH_SIZE;
        box.isTrigger = true;
        // Added after the renderer, the audio source and the collider, because its Awake looks
        // them up on this object.
        food.AddComponent<FoodTouchFollower>();
    };
}

}  // namespace

void BuildKitchenRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& assets = engine::AssetRegistry::Get();
    auto& kitchen = controller.AddComponent<KitchenRoom>();

    engine::GameObject& table = scene.CreateObject("foodTable");
    table.transform().localPosition = {0.0f, TABLE_Y, 0.0f};

    engine::GameObject& mouth = scene.CreateObject("MouthZone");
    mouth.transform().localPosition = MOUTH_ANCHOR;
    engine::GameObject& mouthZone =
        AddTrigger(scene, FoodTouchFollower::COLLIDER, {}, MOUTH_SIZE, &mouth.transform());
    // This component overwrites the zone's local height, so the zone ends up at -0.75 + 1.877 =
    // 1.127 for the grown-up and at 1.011 for the baby.
    mouthZone.AddComponent<FoodColliderPosition>();
    // As a child of the zone, the crumbs are lifted to the mouth with it.
    FoodBiteEffects& biteEffects =
        AddFoodBiteEffects(scene.CreateObject("foodCrumbs", &mouthZone.transform()), FOOD_ORDER + 1);
    // The zone reaches down to 0.4 - 3 = -2.6 while the food rests at -3.7, so the lean begins
    // only after the food has been lifted.
    kitchen.colliderRange = &AddTrigger(scene, FoodTouchFollower::RANGE, RANGE_SPOT, RANGE_SIZE);

    auto& utils = controller.AddComponent<FoodUtils>();
    utils.inventoryFoodList = &Catalogues::Get().food;
    utils.foodItemTemplate = FoodItemTemplate();
    utils.biteEffects = &biteEffects;
    utils.foodsParent = &scene.CreateObject("foods");
    // The order must match foodPositions, with the entry points at both ends. The side slots must
    // stay beyond FoodUtils::SLOT_EDGE_X and the middle one within it, because CharacterAteFood
    // tells the eaten item's slot by its x.
    const float xs[5] = {-ENTRY_X, -SLOT_X, 0.0f, SLOT_X, ENTRY_X};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& anchor = scene.CreateObject("foodPosition" + std::to_string(i));
        anchor.transform().localPosition = {xs[i], FOOD_Y, 0.0f};
        utils.foodPositions[i] = &anchor;
    }

    engine::GameObject& canvas = AddCanvas(scene, "KitchenCanvas");
    utils.countCanvas = &canvas;
    auto& panel = engine::ui::CreateRect(canvas, "panelButtons", Anchors::Stretch(), {0, 0});
    kitchen.panelButtons = &panel.gameObject();
    // The callbacks hold references to the components, so the components must live as long as the
    // buttons.
    engine::ui::CreateButton(panel.gameObject(), "buttonFoodShop",
                             assets.GetSprite("rooms/kitchen/button_food_shop"), Anchors::TopLeft(),
                             BUTTON_SIZE, {30, -670}, [&kitchen] { kitchen.OnButton_FoodShop(); });
    engine::ui::CreateButton(panel.gameObject(), "buttonLeftArrow",
                             assets.GetSprite("rooms/kitchen/arrow_left"), Anchors::BottomLeft(), ARROW_SIZE,
                             {10, 700}, [&utils] { utils.OnButtonLeftArrow(); });
    engine::ui::CreateButton(panel.gameObject(), "buttonRightArrow",
                             assets.GetSprite("rooms/kitchen/arrow_right"), Anchors::BottomRight(),
                             ARROW_SIZE, {-10, 700}, [&utils] { utils.OnButtonRightArrow(); });
    // This button sits on the canvas itself, so hiding panelButtons leaves it alone.
    auto& noFood = engine::ui::CreateButton(
        canvas, "buttonFoodShopNoMoreFood", assets.GetSprite("rooms/kitchen/button_food_shop"),
        Anchors::Bottom(), {260, 260}, {0, 480}, [&kitchen] { kitchen.OnButton_FoodShop(); });
    // It stays hidden until FoodUtils finds no owned food, at Start or after the last bite.
    noFood.gameObject().SetActive(false);
    utils.buttonFoodShopNoMoreFood = &noFood.gameObject();
}

}  // namespace game
