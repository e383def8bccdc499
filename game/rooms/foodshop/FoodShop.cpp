/*
 * Runs the food shop on saved data: experience decides which locks are gone and which panels open,
 * and the saved balance pays for food. Start fills the food buttons from the catalogue, and a
 * category press then swaps the main panel for one of the food panels. A purchase reads the Food
 * component that the filling step put on the pressed button, so filling has to come first. Each
 * purchase is saved at once; the picture jumping into the basket is only show, counted by
 * boughtFood and kept in boughtFoodList until the panel closes.
 */
#include "game/rooms/foodshop/FoodShop.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/PetVoice.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/rooms/kitchen/Food.h"
#include "game/shop/FoodCategories.h"
#include "game/ui/SlidingPanel.h"

namespace game {

using C = Constants;
using engine::Prefs;

namespace {
constexpr float UNITS = 100.0f;  // canvas units per world unit

int Xp() {
    return Prefs::GetInt(C::XP_LEVEL, 0);
}
void Unlock(engine::GameObject* lock) {
    if (lock) lock->SetActive(false);
}
// Relies on the lock being child 0 of the category button. A button without children is left
// alone.
void UnlockCategory(engine::GameObject* button) {
    if (button && !button->transform().children().empty())
        Unlock(&button->transform().children()[0]->gameObject());
}
}  // namespace

void FoodShop::Start() {
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
    ShowCoins();
    boughtFoodList.clear();
    currentActivePanel = panelBackground;
    // The kitchen starts loading now but is held back, so leaving the shop only has to release it
    // in OnButton_ClosePanelFood.
    asynch = engine().scenes().LoadSceneAsync(C::KITCHENROOM);
    if (asynch) asynch->allowSceneActivation = false;
    CatergorizeFoodIntoSeparateList();
    // Each step opens only once the one before it is reached.
    struct Step {
        int xp;
        engine::GameObject* lock;
        bool category;
    };
    // The rows must stay in rising order of experience, because the loop stops at the first one
    // not reached. With 1200 experience the fruits category and the locks at 500 and 1000 open,
    // and the loop ends at the dishes.
    const Step steps[] = {{FRUITS_XP, buttonsFruitsShop, true}, {500, lockLevels[0], false},
                          {1000, lockLevels[1], false},         {DISHES_XP, buttonDishesShop, true},
                          {2000, lockLevels[2], false},         {2500, lockLevels[3], false},
                          {CANDY_XP, buttonCandyShop, true},    {3500, lockLevels[4], false},
                          {4000, lockLevels[5], false},         {DRINKS_XP, buttonDrinksShop, true}};
    for (const Step& step : steps) {
        if (Xp() < step.xp) break;
        step.category ? UnlockCategory(step.lock) : Unlock(step.lock);
    }
}

void FoodShop::CatergorizeFoodIntoSeparateList() {
    if (!inventoryFoodList) return;
    // Only buttons that carry a food show.
    for (auto& list : buttons)
        for (engine::GameObject* button : list) button->SetActive(false);
    // The index c serves both SHOP_ORDER and buttons, so the two have to list the categories in
    // the same order.
    for (size_t c = 0; c < FoodCategories::SHOP_ORDER.size(); ++c) {
        const auto rows = inventoryFoodList->RowsOfCategory(FoodCategories::SHOP_ORDER[c]);
        for (size_t k = 0; k < rows.size(); ++k) {
            // A category with more foods than buttons stops the filling here (the catalogue is made to fit).
            if (k >= buttons[c].size()) return;
            engine::GameObject& button = *buttons[c][k];
            button.SetActive(true);
            if (!button.transform().children().empty())
                if (auto* image =
                        button.transform().children()[0]->gameObject().GetComponent<engine::Image>())
                    image->sprite = engine::AssetRegistry::Get().GetSprite(rows[k].spriteFood);
            if (auto* price = button.GetComponentInChildren<engine::Text>(true))
                price->text = std::to_string(rows[k].price);
            // A Food already on the button is refilled instead of adding a second one, since
            // buying reads the component through GetComponent.
            auto* food = button.GetComponent<Food>();
            (food ? *food : button.AddComponent<Food>()).initializeFood(rows[k]);
        }
    }
}

void FoodShop::Open(engine::GameObject* panel) {
    if (!panel) return;
    if (panelBackground) panelBackground->SetActive(false);
    panel->SetActive(true);
    currentActivePanel = panel;
}

// Experience equal to xp is enough to open. Below it the message shows instead, and the click is
// heard only with soundAlways, as the candy button shows by passing false.
void FoodShop::OpenFrom(int xp, engine::GameObject* panel, const Message& message, bool soundAlways) {
    const bool opens = Xp() >= xp;
    if (soundAlways || opens) PlayButtonSound();
    if (opens)
        Open(panel);
    else
        ShowMessage(message);
}

void FoodShop::OnButton_BabyFood() {
    PlayButtonSound();
    Open(panelBabyFood);
}
void FoodShop::OnButton_Fruits() {
    OpenFrom(FRUITS_XP, panelFruitsAndVegetables, Message{"foodShop.reachLevel3"}, true);
}
void FoodShop::OnButton_Dishes() {
    OpenFrom(DISHES_XP, panelDishes, Message{"foodShop.reachLevel15"}, true);
}
void FoodShop::OnButton_CandyFood() {
    OpenFrom(CANDY_XP, panelCandyFood, Message{"foodShop.reachLevel30"}, false);
}
void FoodShop::OnButton_Drinks() {
    OpenFrom(DRINKS_XP, panelDrinks, Message{"foodShop.reachLevel50"}, true);
}

// The text left in the label is also what OnButton_Ok reads back to hush the pet, so the label and
// the spoken sentence have to be the same string.
void FoodShop::ShowMessage(const std::string& message) {
    if (textMessage) textMessage->text = message;
    SlidingPanel::Show(panelMessage, true);
    PetVoice::Say(message);
}

void FoodShop::OnButton_Ok() {
    if (textMessage) PetVoice::Hush(textMessage->text);
    SlidingPanel::Show(panelMessage, false);
}

void FoodShop::ShowCoins() {
    if (textCoins) textCoins->text = std::to_string(Prefs::GetInt(C::COINS, 0));
}

void FoodShop::OnButton_BuyFood(engine::GameObject& button) {
    PlayBuySound();
    const Food* food = button.GetComponent<Food>();
    if (!food) return;  // a button the catalogue left empty sells nothing
    const int coins = Prefs::GetInt(C::COINS, 0);
    // A balance equal to the price still buys: 50 coins for a food at 50 leaves 0.
    if (coins < food->price) {
        ShowMessage(Messages::Format(NOT_ENOUGH_COINS.id(), {food->foodName}));
        return;
    }
    Prefs::SetInt(C::COINS, coins - food->price);
    ShowCoins();
    // The food's name is the saved key that Food::Owned reads, so a renamed food would start again
    // from zero units.
    Prefs::SetInt(food->foodName, Food::Owned(food->foodName) + 1);
    ++boughtFood;

    // The purchase is complete here. The returns below only skip the jump, or leave the copy
    // standing where it appeared.
    if (!flyingLayer) return;
    auto& random = engine().random();
    auto* layer = flyingLayer->GetComponent<engine::RectTransform>();
    auto* buttonRect = button.GetComponent<engine::RectTransform>();
    const auto screen = buttonRect ? buttonRect->ScreenPoint() : std::nullopt;
    if (!layer || !screen) return;
    // The button sits on another canvas than the copy, so its place goes through screen
    // coordinates into the flying layer's own.
    const engine::Vector2 from = layer->ScreenToLocal(*screen);
    engine::GameObject& copy = engine().Instantiate(jumpingFood, &flyingLayer->transform(),
                                                    "boughtFood" + std::to_string(boughtFood));
    copy.transform().localPosition = {from.x, from.y, 0.0f};
    copy.transform().localEulerAngles.z = random.Range(-25.0f, 25.0f);
    const InventoryFood* row = inventoryFoodList ? inventoryFoodList->Find(food->foodName) : nullptr;
    if (auto* picture = copy.GetComponentInChildren<engine::Image>(true); picture && row)
        picture->sprite = engine::AssetRegistry::Get().GetSprite(row->spriteFood);
    // A random place in the pile: later copies are drawn over earlier ones by a random amount.
    const int order = random.Range(1, 9);
    // An order of 1 puts the copy last, on top of the others. With 3 children and an order of 5
    // the index would be -2, so it is held at 0.
    copy.transform().SetSiblingIndex(
        std::max(0, static_cast<int>(flyingLayer->transform().children().size()) - order));
    boughtFoodList.push_back(&copy);

    std::vector<engine::Vector3> path;
    // Points above the button are skipped, except the last of them, which becomes the first stop
    // so the food hops up before it falls. A button between the first and second points gives a
    // path through all four; one above them all starts straight at the first point. A button below
    // every point leaves the path empty.
    for (size_t i = 0; i < positions.size(); ++i) {
        const engine::Vector3 point = positions[i]->transform().localPosition;
        if (point.y > from.y) continue;
        if (path.empty() && i > 0) path.push_back(positions[i - 1]->transform().localPosition);
        path.push_back(point);
    }
    if (path.empty()) return;
    // The pile grows upwards and wider as more food lands (world units of 100 canvas units).
    engine::Vector3& end = path.back();
    // boughtFood already counts this purchase. The 16th item gets a lift of 0.65 and a spread of
    // 0.85, so it ends 55 to 75 units higher and up to 85 units to either side.
    const float lift = boughtFood <= 12 ? 0.0f : boughtFood <= 15 ? 0.45f : boughtFood <= 23 ? 0.65f : 0.75f;
    const float spread = boughtFood <= 15 ? 0.55f : 0.85f;
    const float dx = random.Range(-spread, spread);
    const float dy = random.Range(-0.1f, 0.1f);
    end.x += dx * UNITS;
    end.y += (lift + dy) * UNITS;
    engine::Tween::LocalPath(copy.transform(), path, JUMP_SECONDS)->SetEase(engine::Ease::OutBounce);
}

// Works in two steps: from a food panel it goes back to the categories, and from the categories it
// lets the loaded kitchen take over.
void FoodShop::OnButton_ClosePanelFood() {
    PlayButtonSound();
    if (panelBackground && panelBackground->activeSelf()) {
        if (asynch) asynch->allowSceneActivation = true;
        return;
    }
    if (currentActivePanel) currentActivePanel->SetActive(false);
    if (panelBackground) panelBackground->SetActive(true);
    currentActivePanel = panelBackground;
    // Only the pictures go, as the units bought are already saved. The count returns to 0 with
    // them so the next pile starts at the bottom of the basket.
    for (engine::GameObject* copy : boughtFoodList) engine().Destroy(copy);
    boughtFoodList.clear();
    boughtFood = 0;
}

void FoodShop::PlayButtonSound() {
    AudioManager::PlayEffect(audioSource, soundButtonClick);
}

void FoodShop::PlayBuySound() {
    AudioManager::PlayEffect(audioSource, soundBuyFood);
}

}  // namespace game
