/*
 * Sets up and tears down a room's HUD and passes button presses and outside calls on to
 * specialised parts. Some parts are objects held by pointer, such as roomStrip, levelUpSequence
 * and microphone, and calls to them are skipped while the pointer is null; others are static
 * functions that receive this handler and work through its public fields. Start registers
 * listeners and touch holds, then brings the display up to date, and OnDestroy takes those
 * registrations back. Experience changes arrive through RefreshXp, while an energy change only
 * raises updateButtonsTrigger.
 */
#include "game/ui/UIButtonHandler.h"

#include <regex>
#include <utility>

#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/frame/TouchGate.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/XpLevel.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/hud/LevelUpSequence.h"
#include "game/ui/hud/MicrophoneButton.h"
#include "game/ui/hud/PotionCabinet.h"
#include "game/ui/hud/PurchasePanel.h"
#include "game/ui/hud/RoomStrip.h"
#include "game/ui/hud/SettingsPanels.h"
#include "game/ui/hud/SideButtons.h"

namespace game {

using engine::Prefs;
using C = Constants;
using Hold = TouchGate::Hold;

UIButtonHandler* UIButtonHandler::instance = nullptr;

namespace {

// Asks for the state in the hierarchy, so an active panel under a hidden parent does not count as
// showing; neither does a null one.
bool Showing(const engine::GameObject* panel) {
    return panel && panel->activeInHierarchy();
}

}  // namespace

// Searches a fixed table for an exact, case-sensitive match. The result is a pointer to a member,
// not to a button, so the caller must apply it to a handler, and the field it then reads may still
// be null.
UIButtonHandler::ButtonFieldPointer UIButtonHandler::ButtonField(std::string_view name) {
    static constexpr std::pair<std::string_view, ButtonFieldPointer> FIELDS[] = {
        {"livingRoomButton", &UIButtonHandler::livingRoomButton},
        {"kitchenRoomButton", &UIButtonHandler::kitchenRoomButton},
        {"bathRoomButton", &UIButtonHandler::bathRoomButton},
        {"bedRoomButton", &UIButtonHandler::bedRoomButton},
        {"gymRoomButton", &UIButtonHandler::gymRoomButton},
        {"playgroundRoomButton", &UIButtonHandler::playgroundRoomButton},
        {"stageRoomButton", &UIButtonHandler::stageRoomButton},
        {"potionHungryButton", &UIButtonHandler::potionHungryButton},
        {"potionEnergyButton", &UIButtonHandler::potionEnergyButton},
        {"potionMaxButton", &UIButtonHandler::potionMaxButton},
    };
    for (const auto& [fieldName, field] : FIELDS)
        if (fieldName == name) return field;
    return nullptr;
}

void UIButtonHandler::Start() {
    if (instance && instance != this) {  // one HUD per room
        engine().Destroy(this);
        // Destroy does not end this function; without the return the surplus HUD would go on to
        // register listeners and touch holds.
        return;
    }
    BindInstance(instance);
    // Set ahead of the registrations below, because OnDestroy undoes them only when this is true.
    attached_ = true;
    RoomHud::Attach(this);
    if (!LoadingRaycaster) LoadingRaycaster = engine().FindObjectOfType<LoadingOverlay>(true);
    // Both listeners capture this, so their ids are kept for OnDestroy to remove them; otherwise a
    // later event would call into a destroyed HUD.
    xpListener_ = XpLevel::onXpChanged.AddListener([this] { RefreshXp(); });
    // The timer's changes show in the next frame, once the strip is there.
    energyListener_ = EnergyHandler::onEnergiesChanged.AddListener([this] { updateButtonsTrigger = true; });
    // The level panels hold the pets in the rooms of the strip only.
    if (const Room* room = Rooms::Find(engine().scenes().activeSceneName()); room && room->onStrip())
        gateHolds_.push_back(TouchGate::Take(
            Hold::LevelUp, [this] { return Showing(levelCompletedPanel) || Showing(xpLevelPanel); }));
    // The condition reads the live field through this instead of copying its value, so it follows
    // the flag as panels open and close. For the same reason the handle must be kept and released
    // in OnDestroy.
    gateHolds_.push_back(TouchGate::Take(Hold::PurchasePanel, [this] { return isPurchaseItemPanelOpen; }));
    gateHolds_.push_back(
        TouchGate::Take(Hold::FurnitureWindow, [this] { return isFurnitureUpgradeWindowOpen; }));
    gateHolds_.push_back(TouchGate::Take(Hold::Microphone, [this] { return isMicrophoneEnabled; }));
    if (levelUpSequence) levelUpSequence->OnHudStart();  // bar, level, mini player, strip
    UnlockLevels();
    RefreshSwitchPictures();
    SettingsPanels::ReadAddresses(*this);
    AddUnlockableItemsToList();
    RefreshGauges();
}

void UIButtonHandler::OnDestroy() {
    if (!attached_) return;  // a second HUD that removed itself took nothing
    RoomHud::Detach(this);
    XpLevel::onXpChanged.RemoveListener(xpListener_);
    EnergyHandler::onEnergiesChanged.RemoveListener(energyListener_);
    for (int hold : gateHolds_) TouchGate::Release(hold);
    gateHolds_.clear();
}

// Finds the button that belongs to the energy and continues in the overload that takes one.
// Without a strip the button is null and that overload does nothing, so the amount is dropped.
void UIButtonHandler::AddEnergy(const std::string& energyName, float amount) {
    AddEnergy(energyName, roomStrip ? roomStrip->ButtonOf(energyName) : nullptr, amount);
}

void UIButtonHandler::ShowMessage(const std::string& message) {
    // The empty item name and yesNo false mark this as a plain message, which shares the purchase
    // panel instead of having its own.
    ShowItemPurchasePanel("", false, message);
}

// The listener from Start calls this as a virtual function, so an override replaces both steps,
// the bar and then the locks, and must call UnlockLevels itself if it still wants them.
void UIButtonHandler::RefreshXp() {
    if (levelUpSequence) levelUpSequence->RefreshBar();
    UnlockLevels();
}

void UIButtonHandler::UnlockLevels() {
    if (levelUpSequence) levelUpSequence->UnlockLevels();
}

void UIButtonHandler::OnButton_CloseCompleteXpLevel() {
    PlayButtonSound();
    if (levelCompletedPanel) levelCompletedPanel->SetActive(false);
}

std::string UIButtonHandler::EnergyKeyOf(const engine::GameObject* button) const {
    return roomStrip ? roomStrip->EnergyKeyOf(button) : std::string();
}

void UIButtonHandler::ShowGauge(engine::GameObject& button, float value, bool roundUp) {
    RoomStrip::ShowGauge(button, value, roundUp);
}

void UIButtonHandler::RefreshGauges() {
    if (roomStrip) roomStrip->RefreshGauges();
}

void UIButtonHandler::AddEnergy(const std::string& energyName, engine::GameObject* energyButton,
                                float amountOfEnergy) {
    if (roomStrip) roomStrip->AddEnergy(energyName, energyButton, amountOfEnergy);
}

void UIButtonHandler::PlayButtonSound() {
    AudioManager::PlayButtonClick(audioSource);
}

void UIButtonHandler::OnButton_Levels() {
    PlayButtonSound();
    // Stored before the load is requested, while activeSceneName still gives the room being left.
    Prefs::SetString(C::PREVIOUS_LOADED_SCENE, engine().scenes().activeSceneName());
    engine().scenes().LoadScene(C::LEVELS_ROOM);
}

void UIButtonHandler::OnButton_LoadLevel(const std::string& scene) {
    if (roomStrip) roomStrip->LoadLevel(scene);
}

// The flag is a reference to the caller's own field: OnButton_ExitNo passes isExitPanelOpen, which
// is already false when SlidingPanel::Show is called.
void UIButtonHandler::SetPanel(engine::GameObject* panel, bool& flag, bool open) {
    flag = open;
    SlidingPanel::Show(panel, open);
}

void UIButtonHandler::OnButton_Settings() {
    SettingsPanels::ToggleSettings(*this);
}

void UIButtonHandler::OnButton_Info() {
    SettingsPanels::ToggleInfo(*this);
}

void UIButtonHandler::OnButton_Exit() {
    SettingsPanels::ToggleExit(*this);
}

void UIButtonHandler::OnButton_ExitNo() {
    PlayButtonSound();
    SetPanel(exitPanel, isExitPanelOpen, false);
}

void UIButtonHandler::OnButton_ExitYes() {
    PlayButtonSound();
    // Called before the quit is requested, so the energy handler does its closing work first; with
    // no handler the game still quits.
    if (EnergyHandler::instance) EnergyHandler::instance->GameClosingFunctions();
    engine().RequestQuit();
}

void UIButtonHandler::OnButton_Microphone() {
    if (microphone) microphone->OnButton_Microphone();
}

// Without a microphone part the answer is true, so callers treat the permission as granted;
// otherwise the part decides.
bool UIButtonHandler::CheckPermision(const std::string& permission) const {
    return !microphone || microphone->CheckPermision(permission);
}

void UIButtonHandler::DelayPermissionDenied() {
    if (microphone) microphone->DelayPermissionDenied();
}

void UIButtonHandler::DelayPermissionGranted() {
    if (microphone) microphone->DelayPermissionGranted();
}

void UIButtonHandler::OnButton_Fart() {
    SideButtons::Fart(*this);
}

void UIButtonHandler::OnButton_FreeCoins() {
    PlayButtonSound();
    // Fires the open trigger directly instead of going through SetPanel, so no flag here records
    // that the offer is open.
    SlidingPanel::Fire(advertisementPanel, SlidingPanel::OPEN);
}

void UIButtonHandler::ActivateCoinAdsPanel(bool activate) {
    SlidingPanel::Show(coinsAdsPanel, activate);
}

void UIButtonHandler::ShowKitchenButtons(bool show) {
    if (kitchenButtonsPanel) kitchenButtonsPanel->SetActive(show);
}

void UIButtonHandler::OnButton_FurnitureUpgrade() {
    SideButtons::ToggleFurnitureWindow(*this);
}

void UIButtonHandler::OnButton_Sound() {
    SettingsPanels::Sound(*this);
}

void UIButtonHandler::OnButton_Music() {
    SettingsPanels::Music(*this);
}

void UIButtonHandler::RefreshSwitchPictures() {
    SettingsPanels::RefreshSwitchPictures(*this);
}

void UIButtonHandler::OnButton_Rate() {
    SettingsPanels::Rate(*this);
}

void UIButtonHandler::OnButton_MoreApps() {
    SettingsPanels::MoreApps(*this);
}

void UIButtonHandler::OnButton_HowToPlay() {
    SettingsPanels::HowToPlay(*this);
}

void UIButtonHandler::OnButton_PrivacyPolicy() {
    SettingsPanels::PrivacyPolicy(*this);
}

std::string UIButtonHandler::DisplayName(const std::string& itemName) {
    // Static, so the pattern is compiled once, at the first call. The two groups put the matched
    // letters back around the blank: "LivingRoom" becomes "Living Room", while "XPLevel" stays
    // whole because no lower-case letter stands before a capital.
    static const std::regex CAMEL("([a-z])([A-Z])");
    return std::regex_replace(itemName, CAMEL, "$1 $2");
}

bool UIButtonHandler::IsBought(const std::string& itemName) const {
    return PurchasePanel::IsBought(*this, itemName);
}

int UIButtonHandler::GetItemPrice(const std::string& itemName) const {
    return PurchasePanel::Price(*this, itemName);
}

void UIButtonHandler::ShowItemPurchasePanel(const std::string& itemName, bool yesNo,
                                            const std::string& optionalMessage) {
    PurchasePanel::Show(*this, itemName, yesNo, optionalMessage);
}

void UIButtonHandler::OnButton_PotionCabinet() {
    PotionCabinet::Toggle(*this);
}

std::string UIButtonHandler::CharacterName() {
    constexpr size_t PREFIX = 8;
    auto* services = engine().Service<engine::Services>();
    const std::string product = services && services->device ? services->device->Identity().productName : "";
    // The name must be longer than the prefix: 12 characters leave the last 4, while exactly 8
    // would leave nothing and so give the fallback. A missing service or device yields an empty
    // product name and ends in the fallback too.
    return product.size() > PREFIX ? product.substr(PREFIX) : "Lumi";
}

void UIButtonHandler::OnButton_PotionHungry() {
    PotionCabinet::UseHungry(*this);
}

void UIButtonHandler::OnButton_PotionEnergy() {
    PotionCabinet::UseEnergy(*this);
}

void UIButtonHandler::OnButton_PotionMax() {
    PotionCabinet::UseMax(*this);
}

// Declining plays the click and closes the panel; Buy is not called on this path.
void UIButtonHandler::OnButton_PurchaseItemNO() {
    PlayButtonSound();
    PurchasePanel::Close(*this);
}

void UIButtonHandler::OnButton_PurchaseItemOK() {
    PurchasePanel::Close(*this);
    PlayButtonSound();
}

void UIButtonHandler::Buy(const std::string& itemName) {
    PurchasePanel::Buy(*this, itemName);
}

void UIButtonHandler::ItemPurchased(const std::string& itemName) {
    PurchasePanel::ItemPurchased(*this, itemName);
}

void UIButtonHandler::RemoveLocks() {
    PurchasePanel::RemoveLocks(*this);
}

// Start runs this after the locks and switch pictures and just before the gauges. The part gets
// the whole handler, so it can reach itemList and the other public fields directly.
void UIButtonHandler::AddUnlockableItemsToList() {
    PurchasePanel::FillList(*this);
}

}  // namespace game
