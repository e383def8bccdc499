/*
 * Builds the food shop's scene and fills in the pointers that the FoodShop component works with.
 * The main canvas holds the coin plate, the basket, the category buttons, five hidden food panels
 * and the message panel, while a second canvas carries the flying food and its path. Button
 * presses reach the component through callbacks that hold a reference to it. Food pictures and
 * prices are left blank here, because FoodShop::Start fills them from the catalogue. Several parts
 * are later found by child position or list order, so the order of creation matters.
 */
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/AudioManager.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/foodshop/FoodShop.h"
#include "game/shop/Catalogues.h"
#include "game/shop/FoodCategories.h"
#include "game/ui/hud/HudKit.h"

namespace game {

namespace {

using engine::ui::Anchors;

constexpr engine::Vector2 CATEGORY_SIZE{280, 280};
constexpr engine::Vector2 FOOD_BUTTON{220, 250};
constexpr engine::Vector2 CARD{1000, 700};
constexpr float CARD_Y = 180;
constexpr const char* CATEGORY_ART[5] = {"Food/Milk Bottle", "Food/Apple", "Food/Pizza", "Food/Lollipop",
                                         "Food/Lemonade"};
constexpr const char* CATEGORY_BUTTONS[5] = {"buttonBabyFood", "buttonFruits", "buttonDishes",
                                             "buttonCandyFood", "buttonDrinks"};
constexpr const char* PANELS[5] = {"panelBabyFood", "panelFruitsAndVegetables", "panelDishes",
                                   "panelCandyFood", "panelDrinks"};

engine::GameObject& CategoryButton(engine::GameObject& parent, int c, engine::Vector2 at,
                                   std::function<void()> press, bool locked) {
    auto& button = engine::ui::CreateButton(parent, CATEGORY_BUTTONS[c], hud::Art("foodshop/category_back"),
                                            Anchors::Center(), CATEGORY_SIZE, at, std::move(press));
    if (locked) {
        // The lock is made before the picture so that it is child 0, the one FoodShop hides when
        // the category opens. Swapping the two would make unlocking hide the picture.
        auto& lock = engine::ui::CreateImage(button.gameObject(), "lock", hud::Art("ui/hud/lock"),
                                             Anchors::BottomRight(), {110, 110}, {0, 0});
        // Presses pass through the lock to the button, which then answers with the message about
        // the level needed.
        lock.raycastTarget = false;
    }
    auto& picture = engine::ui::CreateImage(button.gameObject(), "picture", hud::Art(CATEGORY_ART[c]),
                                            Anchors::Center(), {180, 180}, {-20, 20});
    picture.raycastTarget = false;
    return button.gameObject();
}

}  // namespace

void BuildFoodShopScene(engine::Scene& scene) {
    AddBackdrop(scene, "foodshop/shelves");
    auto& shop = scene.CreateObject("FoodShop").AddComponent<FoodShop>();
    shop.audioSource = &shop.gameObject().AddComponent<engine::AudioSource>();
    shop.inventoryFoodList = &Catalogues::Get().food;
    shop.soundBuyFood = engine::AssetRegistry::Get().GetAudioClip("foodshop/buyFood");
    shop.soundButtonClick = engine::AssetRegistry::Get().GetAudioClip("ui/click");

    engine::GameObject& canvas = AddCanvas(scene, "FoodShopCanvas");
    auto& coins = engine::ui::CreateImage(canvas, "coinPlate", hud::Art("ui/hud/coin_counter"),
                                          Anchors::TopRight(), {320, 130}, {-30, -140});
    shop.textCoins =
        &hud::Label(coins.gameObject(), "textCoins", "0", 56, Anchors::Center(), {200, 90}, {40, 0});
    auto& basket = engine::ui::CreateImage(canvas, "basket", hud::Art("foodshop/basket"), Anchors::Bottom(),
                                           {420, 300}, {0, 40});
    // The basket is only a picture, so it must not catch presses.
    basket.raycastTarget = false;
    shop.basket = &basket.gameObject();

    auto& main = engine::ui::CreateRect(canvas, "panelBackground", Anchors::Stretch(), {0, 0});
    shop.panelBackground = &main.gameObject();
    // Three categories stand in the upper row and two in the lower, centred beneath the gaps.
    const engine::Vector2 spots[5] = {{-330, 420}, {0, 420}, {330, 420}, {-165, 80}, {165, 80}};
    std::function<void()> presses[5] = {
        [&shop] { shop.OnButton_BabyFood(); }, [&shop] { shop.OnButton_Fruits(); },
        [&shop] { shop.OnButton_Dishes(); }, [&shop] { shop.OnButton_CandyFood(); },
        [&shop] { shop.OnButton_Drinks(); }};
    engine::GameObject* categoryButtons[5];
    // Only the first category, baby food, is built without a lock, in line with OnButton_BabyFood,
    // which asks for no experience.
    for (int c = 0; c < 5; ++c)
        categoryButtons[c] = &CategoryButton(main.gameObject(), c, spots[c], presses[c], c > 0);
    shop.buttonsFruitsShop = categoryButtons[1];
    shop.buttonDishesShop = categoryButtons[2];
    shop.buttonCandyShop = categoryButtons[3];
    shop.buttonDrinksShop = categoryButtons[4];

    // Holds the addresses of the component's fields, so the loop can store each new card straight
    // into its own field.
    engine::GameObject** panels[5] = {&shop.panelBabyFood, &shop.panelFruitsAndVegetables, &shop.panelDishes,
                                      &shop.panelCandyFood, &shop.panelDrinks};
    // Runs on across the panels: the fruits take entries 0 and 1, the dishes 2 and 3, the candy 4
    // and 5, matching the order of the steps in FoodShop::Start. Six entries are enough only while
    // a panel has at most eight buttons.
    int lock = 0;
    for (int c = 0; c < 5; ++c) {
        auto& card = engine::ui::CreateImage(canvas, PANELS[c], hud::Art("ui/panel"), Anchors::Center(), CARD,
                                             {0, CARD_Y});
        // The card stays hidden until FoodShop opens it, so the shop starts on the categories.
        card.gameObject().SetActive(false);
        *panels[c] = &card.gameObject();
        for (int k = 0; k < FoodCategories::BUTTONS_PER_PANEL; ++k) {
            // Four buttons to a row: k = 5 lands in the second column of the lower row, at x -120
            // and y -170.
            const engine::Vector2 at{-360.0f + 240.0f * static_cast<float>(k % 4), k < 4 ? 150.0f : -170.0f};
            // Cuts the leading "panel" from the name, so the first button of "panelDishes" is
            // called "DishesFood1".
            const std::string name = std::string(PANELS[c]).substr(5) + "Food" + std::to_string(k + 1);
            auto& button =
                engine::ui::CreateButton(card.gameObject(), name, hud::Art("foodshop/category_back"),
                                         Anchors::Center(), FOOD_BUTTON, at);
            engine::GameObject& object = button.gameObject();
            // The button passes its own object along, since one handler serves every food and
            // reads the Food component from it.
            button.onClick.AddListener([&shop, &object] { shop.OnButton_BuyFood(object); });
            // Has to be the first child made here, because the shop sets the food's sprite on
            // child 0.
            engine::ui::CreateImage(object, "picture", nullptr, Anchors::Center(), {170, 170}, {0, 20})
                .raycastTarget = false;
            hud::Label(object, "price", "", 44, Anchors::Bottom(), {200, 60}, {0, -10},
                       engine::Color::Hex(0xFFCF3F), 6);
            shop.buttons[c].push_back(&object);
            // The last two foods of the fruits, dishes and candy panels open with later levels.
            if (c >= 1 && c <= 3 && k >= 6)
                shop.lockLevels[lock++] =
                    &engine::ui::CreateImage(object, "lockLevel", hud::Art("ui/hud/lock"), Anchors::Center(),
                                             FOOD_BUTTON, {0, 0})
                         .gameObject();
        }
    }
    engine::ui::CreateButton(canvas, "buttonClosePanelFood", hud::Art("ui/hud/back"), Anchors::TopLeft(),
                             {180, 180}, {40, -150}, [&shop] { shop.OnButton_ClosePanelFood(); });

    engine::GameObject& flying = AddCanvas(scene, "FlyingCanvas", 5);
    shop.flyingLayer = &flying;
    // Must run from the top down: OnButton_BuyFood takes the point before the first one it can
    // reach as the top of the hop, and the last one as the basket.
    const float pathYs[4] = {1100, 700, 450, 250};  // above the buttons, down into the basket
    for (int i = 0; i < 4; ++i)
        shop.positions.push_back(&engine::ui::CreateRect(flying, "position" + std::to_string(i + 1),
                                                         Anchors::Bottom(), {10, 10}, {0, pathYs[i]})
                                      .gameObject());
    // Runs for each food bought. The picture starts without a sprite, which the purchase then sets
    // on the copy.
    shop.jumpingFood = [](engine::GameObject& root) {
        engine::ui::CreateImage(root, "", nullptr, Anchors::Center(), {150, 150}).raycastTarget = false;
    };

    engine::GameObject& message = hud::Panel(canvas, "panelMessage", "");
    shop.panelMessage = &message;
    shop.textMessage = &hud::Label(hud::CardOf(message), "textMessage", "", 56, Anchors::Center(), {760, 400},
                                   {0, 60}, hud::INK, 0);
    engine::ui::CreateButton(hud::CardOf(message), "buttonOk", hud::Art("ui/panels/button_ok"),
                             Anchors::Bottom(), {200, 200}, {0, 60}, [&shop] { shop.OnButton_Ok(); });
}

}  // namespace game
