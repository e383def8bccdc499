#pragma once
// The food shop: five categories opened by experience, a panel of food buttons each, buying one unit for
// coins straight from the saved balance, and the basket the bought food jumps into.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AsyncOperation.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/frame/Messages.h"
#include "game/shop/InventoryFoodList.h"

namespace game {

class FoodShop : public engine::Component {
  public:
    static constexpr int FRUITS_XP = 300;
    static constexpr int DISHES_XP = 1500;
    static constexpr int CANDY_XP = 3000;
    static constexpr int DRINKS_XP = 5000;
    static constexpr float JUMP_SECONDS = 1.25f;
    static constexpr Message NOT_ENOUGH_COINS{"foodShop.notEnoughCoins"};  // {0}: the food's name

    const InventoryFoodList* inventoryFoodList = nullptr;
    engine::GameObject* panelBackground = nullptr;
    engine::GameObject* panelBabyFood = nullptr;
    engine::GameObject* panelFruitsAndVegetables = nullptr;
    engine::GameObject* panelDishes = nullptr;
    engine::GameObject* panelCandyFood = nullptr;
    engine::GameObject* panelDrinks = nullptr;
    engine::GameObject* panelMessage = nullptr;
    engine::Text* textMessage = nullptr;
    engine::GameObject* basket = nullptr;
    engine::GameObject* currentActivePanel = nullptr;
    // The jump path on the flying layer (a canvas over the panels), from the top down into the basket.
    std::vector<engine::GameObject*> positions;
    engine::GameObject* flyingLayer = nullptr;
    engine::Prefab jumpingFood;                               // a picture the bought food flies on
    std::array<std::vector<engine::GameObject*>, 5> buttons;  // per category, in shop order
    engine::GameObject* buttonCandyShop = nullptr;            // child 0 of each: its lock
    engine::GameObject* buttonDishesShop = nullptr;
    engine::GameObject* buttonDrinksShop = nullptr;
    engine::GameObject* buttonsFruitsShop = nullptr;
    std::array<engine::GameObject*, 6> lockLevels{};  // lockLevel5, 10, 20, 25, 35, 40
    std::shared_ptr<engine::AudioClip> soundBuyFood, soundButtonClick;
    int boughtFood = 0;
    std::vector<engine::GameObject*> boughtFoodList;
    std::shared_ptr<engine::AsyncOperation> asynch;
    engine::Text* textCoins = nullptr;
    engine::AudioSource* audioSource = nullptr;

    void Start() override;
    void OnButton_BabyFood();
    void OnButton_Fruits();
    void OnButton_Dishes();
    void OnButton_CandyFood();
    void OnButton_Drinks();
    void OnButton_BuyFood(engine::GameObject& button);
    void OnButton_ClosePanelFood();
    void OnButton_Ok();
    void CatergorizeFoodIntoSeparateList();
    // Shows the sentence in the message panel and has the pet say it.
    void ShowMessage(const std::string& message);
    void PlayButtonSound();
    void PlayBuySound();

  private:
    void Open(engine::GameObject* panel);
    void OpenFrom(int xp, engine::GameObject* panel, const Message& message, bool soundAlways);
    void ShowCoins();
};

void BuildFoodShopScene(engine::Scene& scene);

}  // namespace game
