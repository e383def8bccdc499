/*
 * Builds three sliding cards on the HUD canvas (settings, information and the exit question) and
 * carries out what their buttons ask for. Build stores the cards and the two switch buttons in the
 * HUD, and the other functions read and change them there, so no state is kept here. The
 * information and exit cards belong to the settings card: with all cards closed, asking for either
 * one only plays the click. ReadAddresses has to run before Rate, MoreApps and PrivacyPolicy,
 * since they use the store, the identity and the address it puts into the HUD.
 */
#include "game/ui/hud/SettingsPanels.h"

#include <functional>
#include <tuple>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "game/frame/Constants.h"
#include "game/frame/TouchGate.h"
#include "game/services/RateMe.h"
#include "game/ui/ParentalGate.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/HudKit.h"

namespace game {

using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;
using C = Constants;

namespace {

// A build without the address setting opens nothing.
void OpenLink(engine::Engine& engine, const std::string& address) {
    if (address.empty()) return;
    // Both the service and its link opener may be absent; the press then ends without opening a
    // page.
    if (auto* services = engine.Service<engine::Services>(); services && services->links)
        services->links->OpenAddress(address);
}

// For buttons that nothing has to find again: the created button is not returned. The sound and
// music buttons change their picture later, so they are made from the table in Build, which keeps
// a pointer to them.
void Button(GameObject& card, const char* name, const char* art, Vector2 size, Vector2 position,
            Anchors anchors, std::function<void()> action) {
    engine::ui::CreateButton(card, name, hud::Art(art), anchors, size, position, std::move(action));
}

}  // namespace

void SettingsPanels::Build(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& settings = hud::Panel(canvas, "settingsPanel", "Settings", hud::PANEL,
                                      SlidingPanel::OPEN_PANEL, SlidingPanel::CLOSE_PANEL);
    GameObject& card = hud::CardOf(settings);
    // Member pointers let one table row name both the HUD method to call and the HUD field that
    // receives the button. A null field means the HUD keeps no pointer to that button.
    struct Entry {
        const char* name;
        const char* icon;
        Vector2 position;
        void (UIButtonHandler::*action)();
        GameObject* UIButtonHandler::*field;
        bool leavesTheGame = false;  // behind the grown-up's check
    };
    // Two rows of three around the card's centre: columns 200 apart and rows 240 apart, so buttons
    // of 170 leave gaps of 30 across and 70 down.
    const Entry entries[] = {
        {"soundButton",
         "sound_on",
         {-200, 40},
         &UIButtonHandler::OnButton_Sound,
         &UIButtonHandler::soundButton},
        {"musicButton", "music_on", {0, 40}, &UIButtonHandler::OnButton_Music, &UIButtonHandler::musicButton},
        {"buttonRate", "rate", {200, 40}, &UIButtonHandler::OnButton_Rate, nullptr, true},
        {"buttonMoreApps", "more_apps", {-200, -200}, &UIButtonHandler::OnButton_MoreApps, nullptr, true},
        {"buttonInfo", "info", {0, -200}, &UIButtonHandler::OnButton_Info, nullptr},
        {"buttonExit", "exit", {200, -200}, &UIButtonHandler::OnButton_Exit, nullptr},
    };
    // One gate serves both buttons that leave the game. The handlers below hold it by reference,
    // so it has to live as long as those buttons do.
    ParentalGate& gate = ParentalGate::Create(canvas);
    for (const Entry& entry : entries) {
        // The method pointer is copied because the table is local and gone by the time of the
        // first press; only the HUD is held by reference.
        std::function<void()> press = [&hud, action = entry.action] { (hud.*action)(); };
        // The plain action is copied into the new function before the assignment replaces it.
        // Captured by reference, press would end up asking the gate about itself instead of
        // reaching the action.
        if (entry.leavesTheGame) press = [&gate, press] { gate.Ask(press); };
        auto& button =
            engine::ui::CreateButton(card, entry.name, hud::Art(std::string("ui/hud/") + entry.icon),
                                     Anchors::Center(), {170, 170}, entry.position, press);
        // RefreshSwitchPictures depends on these two fields to find the pictures it swaps.
        if (entry.field) hud.*(entry.field) = &button.gameObject();
    }
    // Closing is the same toggle as opening, so the close button also goes through the checks and
    // the tidying of the other cards in ToggleSettings.
    Button(card, "buttonCloseSettings", "ui/hud/close", hud::HUD_BUTTON, {20, 20}, Anchors::TopRight(),
           [&hud] { hud.OnButton_Settings(); });
    hud.settingsPanel = &settings;

    GameObject& info = hud::Panel(canvas, "infoPanel", "My Pet Lumi\nLook after Lumi in every room!",
                                  {820, 700}, SlidingPanel::OPEN_PANEL, SlidingPanel::CLOSE_PANEL);
    Button(hud::CardOf(info), "buttonPrivacyPolicy", "ui/hud/privacy", {170, 170}, {-230, 60},
           Anchors::Bottom(), [&hud] { hud.OnButton_PrivacyPolicy(); });
    // The tour, any time: a big picture a child can find without reading.
    Button(hud::CardOf(info), "buttonHowToPlay", "ui/hud/how_to_play", {210, 210}, {0, 45}, Anchors::Bottom(),
           [&hud] { hud.OnButton_HowToPlay(); });
    Button(hud::CardOf(info), "buttonCloseInfo", "ui/hud/back", {170, 170}, {230, 60}, Anchors::Bottom(),
           [&hud] { hud.OnButton_Info(); });
    hud.infoPanel = &info;

    GameObject& exit = hud::Panel(canvas, "exitPanel", "Do you want to leave?", {820, 600},
                                  SlidingPanel::OPEN_PANEL, SlidingPanel::CLOSE_PANEL);
    Button(hud::CardOf(exit), "buttonExitYes", "ui/panels/button_yes", {190, 190}, {-140, 60},
           Anchors::Bottom(), [&hud] { hud.OnButton_ExitYes(); });
    Button(hud::CardOf(exit), "buttonExitNo", "ui/panels/button_no", {190, 190}, {140, 60}, Anchors::Bottom(),
           [&hud] { hud.OnButton_ExitNo(); });
    hud.exitPanel = &exit;
}

// Without a device service the identifier and publisher name keep the values they had, and without
// settings the privacy address does too. The store is worked out in either case, from a null
// pointer if there are no settings.
void SettingsPanels::ReadAddresses(UIButtonHandler& hud) {
    engine::Engine& engine = hud.engine();
    if (auto* services = engine.Service<engine::Services>(); services && services->device) {
        hud.bundleIdentifier = services->device->Identity().packageIdentifier;
        hud.channelName = services->device->Identity().publisherName;
    }
    hud.Store = RateMe::StoreFromSettings(engine.Service<engine::Settings>());
    if (const auto* settings = engine.Service<engine::Settings>()) {
        hud.privacyAddress = settings->privacyPolicyAddress;
    }
}

void SettingsPanels::ToggleSettings(UIButtonHandler& hud) {
    if (TouchGate::Held(TouchGate::Hold::Shower)) return;  // never outside the bathroom
    hud.PlayButtonSound();
    // Checked after the click, so the press is still heard while the microphone, the furniture
    // window or the potion cabinet keeps the card as it is.
    if (hud.isMicrophoneEnabled || hud.isFurnitureUpgradeWindowOpen || hud.isPotionCabinetOpen) return;
    // The inner cards go first, while isSettingsOpen is still true: ToggleExit changes nothing
    // once it is false, and ToggleInfo closes its card only under an open settings card. With
    // settings and information open, ToggleInfo shuts the information card and the last line then
    // shuts settings.
    if (hud.isInfoPanelOpen) ToggleInfo(hud);
    if (hud.isExitPanelOpen) ToggleExit(hud);
    UIButtonHandler::SetPanel(hud.settingsPanel, hud.isSettingsOpen, !hud.isSettingsOpen);
}

void SettingsPanels::ToggleInfo(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    // An open exit question is swapped for the information card, which is set to open here rather
    // than toggled. Without the exit question the card toggles, but only over open settings.
    if (hud.isExitPanelOpen) {
        UIButtonHandler::SetPanel(hud.exitPanel, hud.isExitPanelOpen, false);
        UIButtonHandler::SetPanel(hud.infoPanel, hud.isInfoPanelOpen, true);
    } else if (hud.isSettingsOpen) {
        if (hud.isMicrophoneEnabled) return;
        UIButtonHandler::SetPanel(hud.infoPanel, hud.isInfoPanelOpen, !hud.isInfoPanelOpen);
    }
}

void SettingsPanels::ToggleExit(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    // Both cards lie over the settings card, so the information card is closed before the question
    // appears. At this point the exit card is normally closed, which leads ToggleInfo into its
    // toggling branch.
    if (hud.isInfoPanelOpen) ToggleInfo(hud);
    if (hud.isSettingsOpen)
        UIButtonHandler::SetPanel(hud.exitPanel, hud.isExitPanelOpen, !hud.isExitPanelOpen);
}

void SettingsPanels::Sound(UIButtonHandler& hud) {
    if (hud.soundSwitch.ToggleSound(hud.engine())) hud.PlayButtonSound();
    // Has to follow the switch, because the pictures are chosen from the saved values and not from
    // the result of the toggle.
    RefreshSwitchPictures(hud);
}

void SettingsPanels::Music(UIButtonHandler& hud) {
    // The click only comes with the music back on: switching it off stays silent.
    if (SoundSwitch::ToggleMusic()) hud.PlayButtonSound();
    RefreshSwitchPictures(hud);
}

// The picture path is the stem plus the saved state: a sound value of 1 gives "ui/hud/sound_on",
// and any other value gives "ui/hud/sound_off".
void SettingsPanels::RefreshSwitchPictures(UIButtonHandler& hud) {
    const std::tuple<GameObject*, const char*, std::string> switches[] = {
        {hud.soundButton, C::SOUND, "ui/hud/sound_"}, {hud.musicButton, C::MUSIC, "ui/hud/music_"}};
    for (const auto& [button, key, stem] : switches) {
        // A button may be null, for example before Build has run, or may have no picture; it is
        // passed over and the other switch is still refreshed.
        engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->sprite =
            engine::AssetRegistry::Get().GetSprite(stem + (engine::Prefs::GetInt(key) == 1 ? "on" : "off"));
    }
}

void SettingsPanels::Rate(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    RateMe::OpenRatePage(hud.engine(), hud.Store, hud.bundleIdentifier);
}

void SettingsPanels::MoreApps(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    RateMe::OpenMoreApps(hud.engine(), hud.Store, hud.bundleIdentifier, hud.channelName);
}

void SettingsPanels::PrivacyPolicy(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    OpenLink(hud.engine(), hud.privacyAddress);
}

void SettingsPanels::HowToPlay(UIButtonHandler& hud) {
    hud.PlayButtonSound();
    // This check stands before the scene change, so a sleeping pet's room is not left; the player
    // gets the wake-up message instead.
    if (engine::Prefs::GetInt(C::IS_SLEEPING) == 1) {
        hud.ShowItemPurchasePanel("", false, UIButtonHandler::WAKE_ME_UP);
        return;
    }
    hud.engine().scenes().LoadScene(C::TUTORIAL);
}

}  // namespace game
