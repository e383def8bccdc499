/*
 * Assembles the balance plate from a picture and a number text laid over it, both ignoring touches
 * so that the plate does not block what lies beneath.
 */
#include "game/ui/CoinPlate.h"

#include "engine/assets/AssetRegistry.h"
#include "game/ui/hud/HudKit.h"

namespace game {

namespace {
constexpr engine::Vector2 PLATE_SIZE{320, 110};
}  // namespace

// The text is a child of the plate and starts at "0", so the caller has to set the real balance
// itself.
engine::Text& CreateCoinPlate(engine::GameObject& parent, const std::string& name,
                              engine::ui::Anchors anchors, engine::Vector2 position) {
    auto& plate =
        engine::ui::CreateImage(parent, name, engine::AssetRegistry::Get().GetSprite("ui/hud/coin_counter"),
                                anchors, PLATE_SIZE, position);
    plate.raycastTarget = false;
    // The number sits right of the coin drawn on the plate.
    auto& text = engine::ui::CreateText(plate.gameObject(), name + "Text", "0", 54,
                                        engine::ui::Anchors::Stretch(), {-115, -30}, {42, 1});
    // Long balances may shrink from size 54, with the HUD's minimum text size as the floor.
    text.bestFit = true;
    text.minSize = hud::MIN_TEXT;
    text.raycastTarget = false;
    return text;
}

}  // namespace game
