/*
 * Mirrors on screen the house ad that a network reports as running. The overlay keeps no ad state
 * of its own: LateUpdate asks the networks each frame, shows or hides the canvas and copies the
 * remaining time and the permission to close onto the card. A press on the close button goes back
 * to the network, and the canvas disappears once that network stops reporting an ad.
 */
#include "game/services/HouseAdOverlay.h"

#include <cmath>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/ui/UIFactory.h"

namespace game {

using engine::ui::Anchors;

namespace {
constexpr int OVERLAY_SORTING_ORDER = 1000;  // above everything the game draws
}

// A network counts as showing while its HouseAd() is not null; if both have one, the primary wins.
engine::IAdNetwork* HouseAdOverlay::Showing() const {
    auto* services = engine().Service<engine::Services>();
    if (!services) return nullptr;
    for (engine::IAdNetwork* network : {services->primaryAds.get(), services->secondaryAds.get()})
        if (network && network->HouseAd()) return network;
    return nullptr;
}

void HouseAdOverlay::LateUpdate() {
    engine::IAdNetwork* network = Showing();
    // SetActive is called only when the state changes, not on each frame.
    if (canvas && canvas->activeSelf() != (network != nullptr)) canvas->SetActive(network != nullptr);
    if (!network) return;
    const engine::HouseAdState& ad = *network->HouseAd();
    if (countdown) {
        // Rounded up, so the last part of a second still reads 1: 4.2 gives 5, 0.3 gives 1, and 0
        // clears the text.
        const int seconds = static_cast<int>(std::ceil(ad.secondsLeft));
        countdown->SetText(seconds > 0 ? std::to_string(seconds) : "");
    }
    if (closeButton) closeButton->gameObject().SetActive(ad.canClose);
}

void HouseAdOverlay::OnButton_Close() {
    // Asks again at the moment of the press, so a press after the ad has ended does nothing.
    if (engine::IAdNetwork* network = Showing()) network->CloseHouseAd();
}

HouseAdOverlay& HouseAdOverlay::Create(engine::GameObject& owner) {
    auto& assets = engine::AssetRegistry::Get();
    // Added before the card is built, because the close button's callback needs the component. It
    // captures a reference, so the component must live as long as the button.
    auto& overlay = owner.AddComponent<HouseAdOverlay>();
    // The owner survives scene loads, so its scene is the persistent one and so is this canvas.
    engine::GameObject& canvas =
        engine::ui::CreateCanvas(owner.scene(), "HouseAdCanvas", OVERLAY_SORTING_ORDER);
    auto& cover = engine::ui::CreateImage(canvas, "Cover", nullptr, Anchors::Stretch(), {0, 0}, {},
                                          engine::Color::Hex(0x3A2E4F, 0.85f));
    auto& card =
        engine::ui::CreateImage(cover.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                Anchors::Center(), {860, 1100});
    engine::ui::CreateImage(card.gameObject(), "Picture", assets.GetSprite("ui/splash/splash"),
                            Anchors::Center(), {540, 760}, {0, 40});
    auto& title = engine::ui::CreateText(card.gameObject(), "Title", "My Pet: Lumi", 64, Anchors::Top(),
                                         {760, 110}, {0, -40});
    title.raycastTarget = false;
    auto& seconds = engine::ui::CreateText(card.gameObject(), "Countdown", "", 72, Anchors::Bottom(),
                                           {300, 110}, {0, 30});
    seconds.raycastTarget = false;
    auto& close = engine::ui::CreateButton(card.gameObject(), "buttonCloseAd",
                                           assets.GetSprite("ui/hud/close"), Anchors::TopRight(), {150, 150},
                                           {40, 40}, [&overlay] { overlay.OnButton_Close(); });
    overlay.canvas = &canvas;
    overlay.countdown = &seconds;
    overlay.closeButton = &close;
    // Starts hidden; the first LateUpdate that finds an ad turns it on.
    canvas.SetActive(false);
    return overlay;
}

}  // namespace game
