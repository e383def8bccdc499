#pragma once
// The kitchen's food table: the owned foods three at a time, the arrows that page through them, and
// what a bite uses up.

#include <array>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "game/rooms/kitchen/FoodBiteEffects.h"
#include "game/shop/InventoryFoodList.h"

namespace game {

class FoodUtils : public engine::Component {
  public:
    static FoodUtils* instance;
    static constexpr int VISIBLE = 3;
    static constexpr float LAYOUT_STEP_SECONDS = 0.275f;
    static constexpr float SLIDE_SECONDS = 1.0f;
    static constexpr float DESTROY_DELAY = 2.0f;
    static constexpr float SLOT_EDGE_X = 0.5f;  // world x beyond which an item stands in a side slot

    const InventoryFoodList* inventoryFoodList = nullptr;
    engine::Prefab foodItemTemplate;  // root, child 1 the draggable picture
    engine::GameObject* foodsParent = nullptr;
    engine::GameObject* countCanvas = nullptr;           // where the items' count texts live
    std::array<engine::GameObject*, 5> foodPositions{};  // entry left, left, middle, right, entry right
    engine::GameObject* buttonFoodShopNoMoreFood = nullptr;
    FoodBiteEffects* biteEffects = nullptr;  // crumbs and "yum" at the mouth
    std::vector<InventoryFood> ownedFood;
    int currentFoodPointer = 0;
    bool isLeftPressed = false;
    bool layingOut = false;  // the first foods are still sliding onto the table
    std::array<engine::GameObject*, VISIBLE> foodOnPosition{};

    void Start() override;
    void OnButtonRightArrow();
    void OnButtonLeftArrow();
    // One unit of the eaten item's food is used up; an emptied item leaves the table.
    void CharacterAteFood(engine::GameObject& eatenFood);

  private:
    engine::Task LayOutTable();
    // A new item of ownedFood[index] at the anchor, filled and named by the slot it is heading for.
    engine::GameObject& CreateItem(int index, int fromAnchor);
    void Slide(engine::GameObject* item, int toAnchor);
    void DestroyLater(engine::GameObject* item);
    int IndexOfOwned(const std::string& foodName) const;
};

}  // namespace game
