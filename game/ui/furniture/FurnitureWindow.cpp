#include "game/ui/furniture/FurnitureWindow.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/shop/FurnitureSlots.h"
#include "game/ui/CoinPlate.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr Color SHELF = Color{1.0f, 1.0f, 1.0f, 0.95f};
constexpr float SHELF_HEIGHT = 290.0f;
constexpr float SHELF_MARGIN = 20.0f;  // the shelf and the slot row span the width but for this
constexpr Vector2 ARROW{150, 150};
constexpr Vector2 SLOT_BUTTON{170, 170};
constexpr Vector2 SLOT_PICTURE{130, 130};
constexpr float SLOT_CIRCLE = 62.0f;         // the round button's blue disc, in the slot's pixels
constexpr Vector2 SLOT_CIRCLE_CENTRE{0, 4};  // the disc sits a little above the button's middle
constexpr Vector2 BUY_BUTTON{360, 150};
constexpr Vector2 LOCK{130, 140};
constexpr float BUY_ROW = 22.0f;     // the buy button's bottom edge, from the shelf's bottom
constexpr float SLOT_ROW = -236.0f;  // the slot pictures' row, under the top bar

engine::SpritePtr Art(const char* path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

void BuildBuyButton(GameObject& shelf, FurnitureUtils& utils) {
    auto& buy = engine::ui::CreateButton(shelf, "buyButton", utils.selectSprite, Anchors::Bottom(),
                                         BUY_BUTTON, {0, BUY_ROW}, [&utils] { utils.buy(); });
    // Child 0 the word or the price, child 1 the coin beside a price.
    auto& label = hud::Label(buy.gameObject(), "buyButtonText", FurnitureUtils::SELECT, 56,
                             Anchors::Stretch(), {-120, -30}, {30, 4});
    label.bestFit = true;
    label.minSize = hud::MIN_TEXT;
    label.wrap = false;
    auto& coin = engine::ui::CreateImage(buy.gameObject(), "buyButtonCoin", Art("ui/coin"), Anchors::Left(),
                                         {86, 86}, {30, 4});
    coin.raycastTarget = false;
    coin.preserveAspect = true;
    utils.buyButton = &buy.gameObject();
    buy.gameObject().SetActive(false);  // until a slot is browsed
}

void BuildLock(GameObject& shelf, FurnitureUtils& utils) {
    auto& lock = engine::ui::CreateImage(shelf, "imageLock", Art("ui/furniture/lock_level"),
                                         Anchors::Bottom(), LOCK, {-265, BUY_ROW + 5});
    lock.raycastTarget = false;
    lock.preserveAspect = true;
    // The level on the padlock's body, big enough for a child who knows numbers before words.
    auto& level =
        hud::Label(lock.gameObject(), "imageLockLevel", "0", 60, Anchors::Stretch(), {-40, -70}, {0, -28});
    level.raycastTarget = false;
    utils.imageLock = &lock.gameObject();
    lock.gameObject().SetActive(false);
}

void BuildSlotControls(GameObject& shelf, GameObject& row, FurnitureUtils& utils) {
    for (int number = 1; number <= FurnitureSlots::SLOT_COUNT; ++number) {
        const std::string slot = FurnitureSlots::SlotName(number);
        const std::string n = std::to_string(number);
        const size_t i = static_cast<size_t>(number - 1);
        // The slot's picture acts as its next arrow: one tap shows the next variant on the spot.
        auto& picture =
            engine::ui::CreateButton(row, "slot" + n, Art("ui/button_round"), Anchors::Center(), SLOT_BUTTON,
                                     {0, 0}, [&utils, slot] { utils.furnitureChange(slot); });
        auto& shown = engine::ui::CreateImage(picture.gameObject(), "slotPicture" + n, nullptr,
                                              Anchors::Center(), SLOT_PICTURE, SLOT_CIRCLE_CENTRE);
        shown.preserveAspect = true;
        shown.raycastTarget = false;
        utils.slotButtons[i] = &picture.gameObject();
        utils.previousButtons[i] =
            &engine::ui::CreateButton(shelf, "buttonPrevious" + n, Art("rooms/kitchen/arrow_left"),
                                      Anchors::Left(), ARROW, {16, 0},
                                      [&utils, slot] { utils.furnitureChangePrevious(slot); })
                 .gameObject();
        utils.nextButtons[i] =
            &engine::ui::CreateButton(shelf, "buttonNext" + n, Art("rooms/kitchen/arrow_right"),
                                      Anchors::Right(), ARROW, {-16, 0},
                                      [&utils, slot] { utils.furnitureChange(slot); })
                 .gameObject();
    }
}

}  // namespace

void FurnitureWindow::ShowSlotPicture(engine::Image& picture, engine::SpritePtr sprite, bool surface) {
    auto* rect = picture.gameObject().GetComponent<engine::RectTransform>();
    if (rect) rect->sizeDelta = SLOT_PICTURE;
    if (rect && surface && sprite) {
        // The rectangle's corners on the circle: the widest picture of its shape that stays inside.
        const Vector2 size = sprite->size();
        const float angle = std::atan2(size.y, size.x);
        rect->sizeDelta = {2 * SLOT_CIRCLE * std::cos(angle), 2 * SLOT_CIRCLE * std::sin(angle)};
    }
    picture.sprite = std::move(sprite);
}

FurnitureUtils& FurnitureWindow::Create(GameObject& canvas, std::function<void()> onBack) {
    // The room stays in view: each piece is previewed where it stands.
    GameObject& window =
        engine::ui::CreateRect(canvas, "furnitureUpgradeWindowPanel", Anchors::Stretch(), {0, 0})
            .gameObject();
    // The room's furniture lives while the window is shut: its component sits beside the window.
    auto& utils = engine::ui::CreateRect(canvas, "FurnitureUtils", Anchors::Stretch(), {0, 0})
                      .gameObject()
                      .AddComponent<FurnitureUtils>();
    utils.window = &window;
    utils.selectedSprite = Art("ui/furniture/button_current");
    utils.selectSprite = Art("ui/furniture/button_select");
    utils.buySprite = Art("ui/furniture/button_buy");

    engine::ui::CreateImage(window, "furnitureTopBar", Art("ui/hud/top_bar"), Anchors::StretchTop(), {0, 220},
                            {0, 0});
    utils.coinText = &CreateCoinPlate(window, "furnitureCoinCounter", Anchors::TopLeft(), {24, -40});
    utils.backButton =
        &engine::ui::CreateButton(window, "buttonFurnitureBack", Art("ui/hud/back"), Anchors::TopRight(),
                                  {150, 150}, {-24, -30}, std::move(onBack));

    auto& shelf =
        engine::ui::CreateImage(window, "furnitureShelf", Art("ui/panels/panel_large"),
                                Anchors::StretchBottom(), {-SHELF_MARGIN * 2, SHELF_HEIGHT}, {0, 20}, SHELF);
    GameObject& title =
        engine::ui::CreateRect(shelf.gameObject(), "title", Anchors::Top(), {560, 84}, {0, -12}).gameObject();
    auto& text = engine::ui::CreateText(title, "titleText", "", 60, Anchors::Stretch(), {0, 0}, {0, 0},
                                        Constants::colorBlue);
    text.bestFit = true;
    text.minSize = hud::MIN_TEXT;
    text.raycastTarget = false;
    utils.title = &title;
    title.SetActive(false);  // until a slot is browsed
    BuildLock(shelf.gameObject(), utils);
    BuildBuyButton(shelf.gameObject(), utils);
    // The slot pictures sit high, so the floor and what stands on it stay in view while browsing.
    GameObject& row = engine::ui::CreateRect(window, "furnitureSlots", Anchors::StretchTop(),
                                             {-SHELF_MARGIN * 2, SLOT_BUTTON.y}, {0, SLOT_ROW})
                          .gameObject();
    BuildSlotControls(shelf.gameObject(), row, utils);

    window.SetActive(false);
    return utils;
}

}  // namespace game
