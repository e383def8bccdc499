/*
 * Builds two hidden cards on the canvas and hands them to the HUD handler through its panel
 * fields. The coins card shows the balance and can lead on to the video offer, whose yes and no
 * buttons go to an AdvertisementPanel component on the offer itself. The wallet is looked up under
 * the canvas, so it has to be there before Build runs for the balance and the coin counter to be
 * connected.
 */
#include "game/ui/hud/FreeCoinsPanels.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/progression/Wallet.h"
#include "game/ui/CoinPlate.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/AdvertisementPanel.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;
using engine::ui::Anchors;

void FreeCoinsPanels::Build(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& offer = hud::Panel(canvas, "advertisementPanel", AdvertisementPanel::OFFER, {820, 760});
    auto& ads = offer.AddComponent<AdvertisementPanel>();
    GameObject& card = hud::CardOf(offer);
    engine::ui::CreateImage(card, "FreeCoinsPicture", hud::Art("ui/hud/free_coins"), Anchors::Center(),
                            {170, 170}, {0, -30})
        .raycastTarget = false;
    // The lambda keeps a reference to the component, not to a local object: it sits on the offer,
    // as the button does, so it is still there after Build returns.
    engine::ui::CreateButton(card, "buttonAdsYes", hud::Art("ui/panels/button_yes"), Anchors::Bottom(),
                             {200, 200}, {-150, 60}, [&ads] { ads.OnButton_Yes(); });
    engine::ui::CreateButton(card, "buttonAdsNo", hud::Art("ui/panels/button_no"), Anchors::Bottom(),
                             {200, 200}, {150, 60}, [&ads] { ads.OnButton_No(); });
    hud.advertisementPanel = &offer;

    GameObject& coins = hud::Panel(canvas, "coinsAdsPanel", "Need more coins?", {760, 640});
    GameObject& coinsCard = hud::CardOf(coins);
    engine::Text& balance = CreateCoinPlate(coinsCard, "coinAds", Anchors::Center(), {0, 10});
    if (auto* wallet = canvas.GetComponentInChildren<Wallet>()) {
        // The wallet gets this text as a second place for its balance, beside its own counter.
        wallet->coinAdsText = &balance;
        // Tapping the coins asks whether the player wants more.
        if (wallet->coinCounter)
            wallet->coinCounter->AddComponent<engine::Button>().onClick.AddListener([&hud] {
                hud.PlayButtonSound();
                hud.ActivateCoinAdsPanel(true);
            });
    }
    engine::ui::CreateButton(coinsCard, "buttonCoinsAdsFreeCoins", hud::Art("ui/hud/free_coins"),
                             Anchors::Bottom(), {200, 200}, {-150, 60}, [&hud] {
                                 // The coins card is told to go before the offer is requested, so
                                 // the two cards do not compete for the screen.
                                 hud.ActivateCoinAdsPanel(false);
                                 hud.OnButton_FreeCoins();
                             });
    engine::ui::CreateButton(coinsCard, "buttonCoinsAdsClose", hud::Art("ui/panels/button_no"),
                             Anchors::Bottom(), {200, 200}, {150, 60},
                             [&hud] { hud.ActivateCoinAdsPanel(false); });
    hud.coinsAdsPanel = &coins;
}

}  // namespace game
