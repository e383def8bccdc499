/*
 * Assembles the HUD of one room around a single UIButtonHandler, which is added to the canvas
 * first and then passed by reference to each builder. The button parts go under one stretched
 * rectangle, while the windows and overlays are built on the canvas after it. The room's row
 * decides about the furniture button and the potion cabinet.
 */
#include "game/ui/HudBuilder.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/furniture/FurnitureWindow.h"
#include "game/ui/hud/FreeCoinsPanels.h"
#include "game/ui/hud/MicrophoneButton.h"
#include "game/ui/hud/PanelStack.h"
#include "game/ui/hud/PotionCabinet.h"
#include "game/ui/hud/PurchasePanel.h"
#include "game/ui/hud/RoomStrip.h"
#include "game/ui/hud/SettingsPanels.h"
#include "game/ui/hud/SideButtons.h"
#include "game/ui/hud/TopBar.h"
#include "game/ui/hud/XpHudBuilder.h"

namespace game {

UIButtonHandler& BuildHud(engine::GameObject& canvas, const Room& room) {
    auto& hud = canvas.AddComponent<UIButtonHandler>();
    hud.audioSource = &canvas.AddComponent<engine::AudioSource>();
    engine::GameObject& buttons =
        engine::ui::CreateRect(canvas, "UIButtons_Panel", engine::ui::Anchors::Stretch(), {0, 0})
            .gameObject();
    hud.UIButtons_Panel = &buttons;
    RoomStrip::Build(buttons, hud);
    TopBar::Build(buttons, hud);
    SideButtons::Build(buttons, hud);
    MicrophoneButton::Build(buttons, canvas, hud);
    // The button is dereferenced without a test, so one of the builders above must have set it.
    // Rooms without furniture only have it switched off.
    if (!room.furnitureButton) hud.furnitureButton->SetActive(false);
    if (room.potionCabinet) PotionCabinet::Build(buttons, canvas, hud);
    // Under the panels: the purchase panel answers over the furniture window and the free-coins offer.
    hud.furnitureUpgradeWindowPanel =
        FurnitureWindow::Create(canvas, [&hud] { hud.OnButton_FurnitureUpgrade(); }).window;
    SettingsPanels::Build(canvas, hud);
    FreeCoinsPanels::Build(canvas, hud);
    PurchasePanel::Build(canvas, hud);
    BuildXpHud(canvas, hud);  // the level-up overlay, over every panel
    // Runs after every builder above has had its turn with hud.
    PanelStack::Attach(hud);
    return hud;
}

}  // namespace game
