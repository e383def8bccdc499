#pragma once
// The heads-up display of a room scene (one per room): the facade of its parts under game/ui/hud/ (room
// strip, top bar, side buttons, purchase panel, potion cabinet, settings panels, free-coins offer, level-up).
// It keeps every field and operation rooms and characters know it by; each operation forwards to its part.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frame/LoadingOverlay.h"
#include "game/frame/Messages.h"
#include "game/frame/RoomHud.h"
#include "game/frame/SelectStore.h"
#include "game/frame/SoundSwitch.h"
#include "game/ui/Item.h"

namespace game {

class LevelUpSequence;
class MicrophoneButton;
class RoomStrip;

class UIButtonHandler : public engine::Component, public RoomHud::Port {
  public:
    static UIButtonHandler* instance;

    static constexpr Message TOO_SMALL_MESSAGE{"hud.tooSmall"};
    static constexpr const char* UNLOCKED_SUFFIX = "unlocked";
    static constexpr Message WAKE_ME_UP{"hud.wakeMeUp"};

    engine::GameObject* UIButtons_Panel = nullptr;
    engine::RectTransform* scrollRectContent = nullptr;
    engine::GameObject* livingRoomButton = nullptr;
    engine::GameObject* kitchenRoomButton = nullptr;
    engine::GameObject* bathRoomButton = nullptr;
    engine::GameObject* bedRoomButton = nullptr;
    engine::GameObject* gymRoomButton = nullptr;
    engine::GameObject* playgroundRoomButton = nullptr;
    engine::GameObject* stageRoomButton = nullptr;
    engine::GameObject* settingsPanel = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::GameObject* exitPanel = nullptr;
    engine::GameObject* soundButton = nullptr;
    engine::GameObject* musicButton = nullptr;
    engine::GameObject* potionCabinet = nullptr;
    engine::GameObject* potionHungryButton = nullptr;
    engine::GameObject* potionEnergyButton = nullptr;
    engine::GameObject* potionMaxButton = nullptr;
    LoadingOverlay* LoadingRaycaster = nullptr;
    engine::AudioSource* audioSource = nullptr;

    engine::GameObject* purchaseItemPanel = nullptr;
    engine::Text* purchaseItemPanelTitle = nullptr;
    engine::Button* purchaseItemPanelYesButton = nullptr;
    engine::Button* purchaseItemPanelNoButton = nullptr;
    engine::Button* purchaseItemPanelOkButton = nullptr;
    engine::GameObject* purchaseItemPanelPicture = nullptr;      // the room's or item's picture
    engine::Text* purchaseItemPanelPrice = nullptr;              // the price beside a coin
    engine::Button* purchaseItemPanelFreeCoinsButton = nullptr;  // offered when coins are short

    // Experience: the bar, the level strip of a level-up and the level-complete panel.
    engine::Image* imageXpBarFill = nullptr;  // its parent is the whole bar
    engine::Text* textXpLevel = nullptr;
    engine::RectTransform* imageXpFade = nullptr;  // the circular cover of a level-up
    engine::GameObject* xpLevelPanel = nullptr;
    engine::GameObject* levelCompletedPanel = nullptr;
    LevelUpSequence* levelUpSequence = nullptr;  // the bar animation, the strip and the level-up sequence
    RoomStrip* roomStrip = nullptr;              // the gauges and the way into other rooms
    MicrophoneButton* microphone = nullptr;      // the talk-back toggle and its permission

    // Free coins, furniture and the fart.
    engine::GameObject* advertisementPanel = nullptr;
    engine::GameObject* coinsAdsPanel = nullptr;
    engine::GameObject* furnitureButton = nullptr;
    engine::GameObject* furnitureUpgradeWindowPanel = nullptr;
    // The kitchen's own button panel, hidden while the cabinet or the furniture window is open; the
    // kitchen sets it when it builds its buttons (none yet).
    engine::GameObject* kitchenButtonsPanel = nullptr;

    // Read when the HUD starts: the privacy address and the store are settings of the build
    // (assets/settings.json), the rest comes from the device.
    std::string privacyAddress;
    std::string bundleIdentifier;
    std::string channelName;
    SelectStore Store = SelectStore::Google_Play;

    bool isSettingsOpen = false;
    bool isInfoPanelOpen = false;
    bool isExitPanelOpen = false;
    bool isMicrophoneEnabled = false;
    bool isFurnitureUpgradeWindowOpen = false;
    bool isPotionCabinetOpen = false;
    bool isPurchaseItemPanelOpen = false;
    bool isAnythingBought = false;
    std::vector<Item> itemList;

    // Raised by the energy timer when an energy changed: the gauges are refreshed in the next frame.
    bool updateButtonsTrigger = false;

    void Start() override;
    void OnDestroy() override;

    // The field of a named HUD button (a room of the strip or a potion), null for another name.
    using ButtonFieldPointer = engine::GameObject* UIButtonHandler::*;
    static ButtonFieldPointer ButtonField(std::string_view name);

    // RoomHud::Port: energy changes and messages from the parts below the HUD.
    void AddEnergy(const std::string& energyName, float amount) override;
    void ShowMessage(const std::string& message) override;

    // Experience changed: animate the bar towards the progress in the level, then UnlockLevels() and,
    // if the level rose, the level-up sequence.
    virtual void RefreshXp();
    // Hides the lock of every level marker up to and including the current level.
    void UnlockLevels();
    // Animates energyButton's gauge from the stored energy and changes the energy by the amount.
    void AddEnergy(const std::string& energyName, engine::GameObject* energyButton, float amountOfEnergy);
    // Remembers this room and opens the levels map.
    void OnButton_Levels();
    void OnButton_CloseCompleteXpLevel();

    // Talk-back: the microphone toggle, its permission and its answers.
    void OnButton_Microphone();
    bool CheckPermision(const std::string& permission) const;
    void DelayPermissionDenied();
    void DelayPermissionGranted();

    // "Wake me up" while asleep, else the grown-up breaks wind.
    void OnButton_Fart();
    // Opens the free-coins offer.
    void OnButton_FreeCoins();
    void ActivateCoinAdsPanel(bool activate);
    // Opens or closes the furniture window.
    void OnButton_FurnitureUpgrade();

    // Room navigation: refuses the grown-up rooms to the baby, asks to buy an unbought room, else loads.
    void OnButton_LoadLevel(const std::string& scene);
    // Writes every room button's stored energy into its gauge.
    void RefreshGauges();
    void PlayButtonSound();

    void OnButton_Settings();
    void OnButton_Info();
    void OnButton_Exit();
    void OnButton_ExitNo();
    void OnButton_ExitYes();
    void OnButton_Sound();
    void OnButton_Music();
    // The sound and music buttons show whether their switch is on.
    void RefreshSwitchPictures();
    void OnButton_Rate();
    void OnButton_MoreApps();
    void OnButton_PrivacyPolicy();
    // The guided tour from the information panel.
    void OnButton_HowToPlay();

    bool IsBought(const std::string& itemName) const override;
    int GetItemPrice(const std::string& itemName) const;
    void ShowItemPurchasePanel(const std::string& itemName, bool yesNo,
                               const std::string& optionalMessage) override;
    void Buy(const std::string& itemName);
    void ItemPurchased(const std::string& itemName);
    void RemoveLocks();
    void AddUnlockableItemsToList();
    void OnButton_PotionCabinet();
    void OnButton_PotionHungry();
    void OnButton_PotionEnergy();
    void OnButton_PotionMax();
    // The product name without its first eight characters, as the potion messages call the pet.
    std::string CharacterName();
    void OnButton_PurchaseItemNO();
    void OnButton_PurchaseItemOK();

    // "GymRoom" -> "Gym Room": a blank between a lower-case letter and the upper-case one after it.
    static std::string DisplayName(const std::string& itemName);
    // The energy key shown by a room button, empty for another object.
    std::string EnergyKeyOf(const engine::GameObject* button) const;
    // Displays one gauge value: text and fill; the text rounds halves to even or, animating, up.
    static void ShowGauge(engine::GameObject& button, float value, bool roundUp);

    // The flag changes at once; the panel pops in or out on its own triggers.
    static void SetPanel(engine::GameObject* panel, bool& flag, bool open);
    // Shows or hides the kitchen's own buttons (outside the kitchen there are none).
    void ShowKitchenButtons(bool show);

    SoundSwitch soundSwitch;

  private:
    bool attached_ = false;
    std::vector<int> gateHolds_;
    int xpListener_ = 0;
    int energyListener_ = 0;
};

}  // namespace game
