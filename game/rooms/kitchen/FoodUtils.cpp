/*
 * Lays the owned foods out on the table, pages through them and removes what is eaten up. Start
 * collects the foods with a count above zero, and a coroutine brings in up to three. Indexes fall
 * from left to right: with five foods the slots first show 2, 1, 0. Once the table is laid,
 * currentFoodPointer is the index of the item created last, and isLeftPressed tells which end it
 * stands at, true for the right slot and false for the left. The arrows and CharacterAteFood must
 * keep both in step with foodOnPosition.
 */
#include "game/rooms/kitchen/FoodUtils.h"

#include <algorithm>
#include <string>

#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/rooms/kitchen/Food.h"
#include "game/rooms/kitchen/FoodBiteStage.h"
#include "game/rooms/kitchen/FoodCountBadge.h"

namespace game {

FoodUtils* FoodUtils::instance = nullptr;

namespace {
constexpr float COUNT_FONT = 60.0f;
constexpr engine::Vector2 COUNT_SIZE{120, 70};
}  // namespace

void FoodUtils::Start() {
    BindInstance(instance);
    ownedFood.clear();
    currentFoodPointer = 0;
    foodOnPosition = {};
    if (inventoryFoodList)
        for (const InventoryFood& row : inventoryFoodList->itemList)
            if (Food::Owned(row.foodName) > 0) ownedFood.push_back(row);
    if (ownedFood.empty()) {
        if (buttonFoodShopNoMoreFood) buttonFoodShopNoMoreFood->SetActive(true);
        return;
    }
    StartCoroutine(LayOutTable());
}

engine::Task FoodUtils::LayOutTable() {
    // The arrows wait until the table is laid: paging half-way would point past the owned foods.
    layingOut = true;
    co_await engine::WaitForEndOfFrame();
    if (buttonFoodShopNoMoreFood) buttonFoodShopNoMoreFood->SetActive(false);
    for (int i = 0; i < VISIBLE && i < static_cast<int>(ownedFood.size()); ++i) {
        co_await engine::WaitForSeconds(LAYOUT_STEP_SECONDS);
        // The last food can be eaten during the wait, and CreateItem takes a remainder by the
        // owned count, which must not be zero.
        if (ownedFood.empty()) break;
        engine::GameObject& item = CreateItem(currentFoodPointer, 0);
        ++currentFoodPointer;
        Slide(&item, 3 - i);
        foodOnPosition[2 - i] = &item;
    }
    // The loop leaves the pointer one past the last item: after three foods it is 3 and goes back
    // to 2, the left slot's food.
    --currentFoodPointer;
    layingOut = false;
}

engine::GameObject& FoodUtils::CreateItem(int index, int fromAnchor) {
    // Callers keep the pointer in range; wrapping keeps a stray one on the owned foods.
    const int owned = static_cast<int>(ownedFood.size());
    // A single % keeps the sign in C++, so the count is added before a second one: with 5 owned,
    // index -1 gives -1, then 4, then 4.
    const InventoryFood& row = ownedFood[static_cast<size_t>(((index % owned) + owned) % owned)];
    engine::GameObject& item = engine().Instantiate(
        foodItemTemplate, foodsParent ? &foodsParent->transform() : nullptr, row.foodName);
    if (engine::GameObject* anchor = foodPositions[fromAnchor])
        item.transform().SetPosition(anchor->transform().position());
    item.AddComponent<Food>().initializeFood(row);
    ShowBiteStage(item, row.spriteFood, BiteStage::Whole);
    if (auto* badge = item.GetComponent<FoodCountBadge>(); badge && countCanvas) {
        auto& text =
            engine::ui::CreateText(*countCanvas, row.foodName + "Count", "", COUNT_FONT,
                                   engine::ui::Anchors::Center(), COUNT_SIZE, {}, engine::Color::White());
        text.outlineWidth = 6;
        // FoodTouchFollower ignores touches that begin over UI, so a count that caught them would
        // block part of the picture.
        text.raycastTarget = false;
        badge->text = &text;
        badge->Show(Food::Owned(row.foodName));
        // Places the text at once, so it isn't seen where it was created before its first regular
        // update.
        badge->LateUpdate();
    }
    return item;
}

void FoodUtils::Slide(engine::GameObject* item, int toAnchor) {
    if (!item || !foodPositions[toAnchor]) return;
    // An earlier slide may still be running and would pull the item towards its old anchor.
    engine::Tween::KillTweensOf(item->transform());
    engine::Tween::Move(item->transform(), foodPositions[toAnchor]->transform().position(), SLIDE_SECONDS)
        ->SetEase(engine::Ease::OutExpo);
}

void FoodUtils::DestroyLater(engine::GameObject* item) {
    // The delay of 2 seconds outlasts the 1 second slide, so the item leaves the table before it
    // disappears.
    if (item) engine().Destroy(item, DESTROY_DELAY);
}

int FoodUtils::IndexOfOwned(const std::string& foodName) const {
    for (size_t k = 0; k < ownedFood.size(); ++k)
        if (ownedFood[k].foodName == foodName) return static_cast<int>(k);
    return -1;
}

void FoodUtils::OnButtonRightArrow() {
    const int owned = static_cast<int>(ownedFood.size());
    if (owned <= VISIBLE || layingOut) return;
    for (int i = 0; i < VISIBLE; ++i) Slide(foodOnPosition[i], i);
    DestroyLater(foodOnPosition[0]);
    foodOnPosition[0] = foodOnPosition[1];
    foodOnPosition[1] = foodOnPosition[2];
    // The new food is one below the right slot's. A pointer at the left slot is two further away:
    // with 2, 1, 0 shown of 5, 2 - 3 = -1 wraps to 4.
    currentFoodPointer -= isLeftPressed ? 1 : 3;
    if (currentFoodPointer < 0) currentFoodPointer += owned;
    engine::GameObject& item = CreateItem(currentFoodPointer, 4);
    Slide(&item, 3);
    foodOnPosition[2] = &item;
    isLeftPressed = true;
}

void FoodUtils::OnButtonLeftArrow() {
    const int owned = static_cast<int>(ownedFood.size());
    if (owned <= VISIBLE || layingOut) return;
    for (int i = 0; i < VISIBLE; ++i) Slide(foodOnPosition[i], i + 2);
    DestroyLater(foodOnPosition[2]);
    foodOnPosition[2] = foodOnPosition[1];
    foodOnPosition[1] = foodOnPosition[0];
    // The new food is one above the left slot's. With 1, 0, 4 shown of 5 and the pointer at 4 on
    // the right, 4 + 3 = 7 wraps to 2.
    currentFoodPointer += isLeftPressed ? 3 : 1;
    if (currentFoodPointer > owned - 1) currentFoodPointer -= owned;
    engine::GameObject& item = CreateItem(currentFoodPointer, 0);
    Slide(&item, 1);
    foodOnPosition[0] = &item;
    isLeftPressed = false;
}

void FoodUtils::CharacterAteFood(engine::GameObject& eatenFood) {
    auto* food = eatenFood.GetComponent<Food>();
    if (!food) return;
    const int count = Food::Owned(food->foodName) - 1;
    engine::Prefs::SetInt(food->foodName, count);
    ++food->bites;
    // The count is what remains after this bite, so with two units owned the first bite already
    // shows AlmostGone.
    const BiteStage stage = StageAfterBites(food->bites, count);
    if (biteEffects) biteEffects->Bite(stage, count <= 0);
    if (count > 0) {
        ShowBiteStage(eatenFood, food->spriteFood, stage);
        if (auto* badge = eatenFood.GetComponent<FoodCountBadge>()) badge->Show(count);
    } else {
        const int ownedBefore = static_cast<int>(ownedFood.size());
        const int k = IndexOfOwned(food->foodName);
        if (k >= 0) ownedFood.erase(ownedFood.begin() + k);
        if (ownedBefore > VISIBLE && k >= 0) {
            const float x = eatenFood.transform().position().x;
            // The refill enters on the right, one index below the last food still shown there: k -
            // 1 if the right item was eaten, k - 2 for the middle one, k - 3 for the left one.
            // Erasing k leaves the lower indexes unchanged.
            int pointer = k - 1;
            if (x < -SLOT_EDGE_X) {
                Slide(foodOnPosition[1], 1);
                Slide(foodOnPosition[2], 2);
                foodOnPosition[0] = foodOnPosition[1];
                foodOnPosition[1] = foodOnPosition[2];
                pointer = k - 3;
            } else if (x <= SLOT_EDGE_X) {
                Slide(foodOnPosition[2], 2);
                foodOnPosition[1] = foodOnPosition[2];
                pointer = k - 2;
            }
            const int owned = static_cast<int>(ownedFood.size());
            // The size after the removal is the one to wrap by: food 1 of 5 eaten on the left
            // gives 1 - 3 = -2, plus 4 is 2.
            if (pointer < 0) pointer += owned;
            currentFoodPointer = pointer;
            isLeftPressed = true;
            engine::GameObject& item = CreateItem(currentFoodPointer, 4);
            Slide(&item, 3);
            foodOnPosition[2] = &item;
        } else {
            // With three foods or fewer there is nothing to bring in, so the slot stays empty and
            // must not keep a pointer to the destroyed item.
            for (auto& slot : foodOnPosition)
                if (slot == &eatenFood) slot = nullptr;
        }
        engine().Destroy(&eatenFood);
    }
    if (ownedFood.empty() && buttonFoodShopNoMoreFood) buttonFoodShopNoMoreFood->SetActive(true);
}

}  // namespace game
