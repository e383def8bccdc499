/*
 * Lays out the top of the HUD: the background picture, the coin counter, the experience bar with
 * its level star, and the settings and levels buttons. The background is created first so that the
 * rest lies over it. The fill and the level number are kept in the HUD so they can be changed
 * later; here they only get their starting values.
 */
#include "game/ui/hud/TopBar.h"

#include <string>

#include "engine/ui/Image.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::ui::Anchors;

void TopBar::Build(engine::GameObject& buttons, UIButtonHandler& hud) {
    engine::ui::CreateImage(buttons, "TopBar", hud::Art("ui/hud/top_bar"), Anchors::StretchTop(), {0, 220},
                            {0, 0});
    Wallet& wallet = Wallet::CreateCounter(buttons, Anchors::TopLeft(), {24, -30});
    if (wallet.coinText) wallet.coinText->minSize = hud::MIN_TEXT;  // a long balance stays readable
    auto& xp = engine::ui::CreateImage(buttons, "XpBar", hud::Art("ui/hud/xp_bar_back"), Anchors::Top(),
                                       {340, 70}, {80, -70});
    auto& xpFill = engine::ui::CreateImage(xp.gameObject(), "imageXpBarFill", hud::Art("ui/hud/xp_bar_fill"),
                                           Anchors::Stretch(), {-10, -10});
    // The fill is cut off along its width by fillAmount instead of being resized, so its size can
    // stay tied to the bar behind it.
    xpFill.type = engine::ImageType::Filled;
    xpFill.fillMethod = engine::FillMethod::Horizontal;
    // The bar and the number in the star both start from the same experience points, so they agree
    // as soon as the HUD appears.
    xpFill.fillAmount = XpLevel::ProgressOf(XpLevel::Points());
    hud.imageXpBarFill = &xpFill;
    auto& star = engine::ui::CreateImage(xp.gameObject(), "LevelStar", hud::Art("ui/hud/level_star"),
                                         Anchors::Left(), {120, 120}, {-60, 0});
    const std::string level = std::to_string(XpLevel::LevelOf(XpLevel::Points()));
    // The label is a child of the star, and the star a child of the bar, so moving the bar takes
    // both along.
    hud.textXpLevel =
        &hud::Label(star.gameObject(), "textXpLevel", level, 48, Anchors::Center(), {120, 120}, {0, 0});
    engine::ui::CreateButton(buttons, "buttonSettings", hud::Art("ui/hud/settings"), Anchors::TopRight(),
                             hud::HUD_BUTTON, {-24, -30}, [&hud] { hud.OnButton_Settings(); });
    engine::ui::CreateButton(buttons, "buttonLevels", hud::Art("ui/hud/levels"), Anchors::TopRight(),
                             hud::HUD_BUTTON, {-24, -200}, [&hud] { hud.OnButton_Levels(); });
}

}  // namespace game
