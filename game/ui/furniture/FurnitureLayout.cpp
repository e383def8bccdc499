#include "game/ui/furniture/FurnitureLayout.h"

#include "engine/scene/GameObject.h"
#include "game/frame/Constants.h"
#include "game/shop/FurnitureSlots.h"
#include "game/ui/furniture/FurnitureSlot.h"

namespace game {

namespace {

using C = Constants;

constexpr int FLOOR = -900;    // just over the backdrop
constexpr int BEHIND = 20;     // against the wall, behind the pets
constexpr int IN_FRONT = 130;  // beside the pets, nearer the camera
constexpr int WALL = 5;        // the bathroom's tiles, under its sink and shower
constexpr int TABLE = 240;     // the kitchen's food table, in front of the pet's feet and under the food
constexpr int SEAT = 11;       // in the toilet's cubicle, under its door
constexpr int BED = 95;        // behind the pet in bed and under its quilt

}  // namespace

// Pieces that do not grow with the backdrop stay within 4.4 units of the middle: the tallest phone
// shows no more of the room's width.
const std::vector<FurnitureLayout>& FurnitureLayout::All() {
    static const std::vector<FurnitureLayout> rows = {
        {C::LIVINGROOM, 1, {0.0f, -6.3f, 0}, 1.0f, FLOOR, true},
        {C::LIVINGROOM, 2, {-2.3f, -3.8f, 0}, 0.75f, BEHIND, false},
        {C::LIVINGROOM, 3, {3.1f, -3.4f, 0}, 0.8f, BEHIND, false},
        {C::LIVINGROOM, 4, {-2.9f, -6.0f, 0}, 0.65f, IN_FRONT, false},
        {C::LIVINGROOM, 5, {2.6f, -6.0f, 0}, 0.7f, IN_FRONT, false},
        {C::TUTORIAL, 1, {0.0f, -6.3f, 0}, 1.0f, FLOOR, true},
        {C::KITCHENROOM, 1, {0.0f, -6.9f, 0}, 1.0f, TABLE, false},
        {C::KITCHENROOM, 2, {-3.2f, -5.0f, 0}, 0.8f, BEHIND, false},
        {C::KITCHENROOM, 3, {-1.95f, 4.6f, 0}, 0.6f, BEHIND, false},
        {C::KITCHENROOM, 4, {1.2f, 3.5f, 0}, 0.7f, BEHIND, false},
        {C::BATHROOM, 1, {-1.7f, -0.05f, 0}, 1.0f, WALL, true},
        {C::BATHROOM, 2, {0.0f, -6.1f, 0}, 1.0f, BEHIND, false},
        {C::BATHROOM, 3, {-3.0f, -1.25f, 0}, 1.0f, BEHIND, false},
        {C::BATHROOM, 4, {3.4f, 2.9f, 0}, 1.0f, BEHIND, false},
        {C::BATHROOM, 5, {2.9f, -5.0f, 0}, 0.75f, BEHIND, false},
        {C::TOILETROOM, 1, {0.0f, -0.5f, 0}, 1.0f, FLOOR, true},
        {C::TOILETROOM, 2, {-1.9f, -3.85f, 0}, 0.82f, SEAT, false},
        {C::TOILETROOM, 3, {3.2f, -2.2f, 0}, 1.0f, SEAT - 1, false},
        {C::BEDROOM, 1, {0.0f, -6.3f, 0}, 1.0f, FLOOR, true},
        {C::BEDROOM, 2, {-1.8f, -3.8f, 0}, 0.9f, BED, false},
        {C::BEDROOM, 3, {3.9f, -0.55f, 0}, 0.55f, BEHIND, false},
        {C::BEDROOM, 4, {-3.0f, 3.4f, 0}, 0.8f, BEHIND, false},
        {C::GYMROOM, 1, {0.0f, -6.5f, 0}, 1.0f, FLOOR, true},
        {C::GYMROOM, 2, {-2.6f, -3.6f, 0}, 0.8f, BEHIND, false},
        {C::GYMROOM, 3, {-2.3f, 4.2f, 0}, 0.7f, BEHIND, false},
        {C::STAGEROOM, 1, {0.0f, 2.6f, 0}, 1.0f, FLOOR, true},
        {C::STAGEROOM, 2, {2.9f, 4.9f, 0}, 0.7f, BEHIND, false},
        {C::STAGEROOM, 3, {0.0f, -5.1f, 0}, 1.0f, FLOOR, true},
    };
    return rows;
}

void FurnitureLayout::AddSlots(engine::Scene& scene, std::string_view sceneName) {
    engine::GameObject* backdrop = scene.Find("Background");
    for (const FurnitureLayout& row : All()) {
        if (row.scene != sceneName) continue;
        engine::Transform* parent = row.onBackdrop && backdrop ? &backdrop->transform() : nullptr;
        engine::GameObject& slot = scene.CreateObject(FurnitureSlots::SlotName(row.slot), parent);
        slot.transform().localPosition = row.position;
        slot.transform().localScale = {row.scale, row.scale, 1};
        auto& depth = slot.AddComponent<FurnitureSlot>();
        depth.sortingOrder = row.sortingOrder;
        depth.surface = row.onBackdrop;
    }
}

}  // namespace game
