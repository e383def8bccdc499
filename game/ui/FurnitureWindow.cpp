#include "game/ui/FurnitureWindow.h"

#include <string>
#include <utility>

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/ui/CoinPlate.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::ui::Anchors;

namespace {
constexpr Color INK = Color::Hex(0x3A2E4F);
constexpr Color SHELF = Color{1.0f, 1.0f, 1.0f, 0.95f};
}  // namespace

void FurnitureWindow::UpdateCoinText() {
    // The saved balance is the truth: purchases elsewhere in the room change it while the window is shut.
    if (coinText) coinText->SetText(std::to_string(engine::Prefs::GetInt(Constants::COINS, 0)));
}

FurnitureWindow& FurnitureWindow::Create(GameObject& canvas, std::function<void()> onBack) {
    auto& assets = engine::AssetRegistry::Get();
    // The room stays in view: each piece will be previewed where it stands.
    GameObject& window =
        engine::ui::CreateRect(canvas, "furnitureUpgradeWindowPanel", Anchors::Stretch(), {0, 0})
            .gameObject();
    auto& component = window.AddComponent<FurnitureWindow>();

    engine::ui::CreateImage(window, "furnitureTopBar", assets.GetSprite("ui/hud/top_bar"),
                            Anchors::StretchTop(), {0, 220}, {0, 0});
    component.coinText = &CreateCoinPlate(window, "furnitureCoinCounter", Anchors::TopLeft(), {24, -40});

    // Between the counter and the back button.
    auto& title = engine::ui::CreateText(window, "furnitureTitle", TITLE, 64, Anchors::Top(), {420, 120},
                                         {0, -46}, Color::White());
    title.bestFit = true;
    title.minSize = hud::MIN_TEXT;
    title.outlineWidth = 5;
    title.raycastTarget = false;

    component.backButton =
        &engine::ui::CreateButton(window, "buttonFurnitureBack", assets.GetSprite("ui/hud/back"),
                                  Anchors::TopRight(), {150, 150}, {-24, -30}, std::move(onBack));

    // Where the pieces' arrows and the buy button will sit, over the room strip's place.
    auto& shelf = engine::ui::CreateImage(window, "furnitureShelf", assets.GetSprite("ui/panels/panel_large"),
                                          Anchors::Bottom(), {1000, 380}, {0, 40}, SHELF);
    auto& empty = engine::ui::CreateText(shelf.gameObject(), "furnitureEmptyText", EMPTY_TEXT, 56,
                                         Anchors::Center(), {880, 260}, {0, 0}, INK);
    empty.raycastTarget = false;
    component.emptyText = &empty;

    window.SetActive(false);
    return component;
}

}  // namespace game
