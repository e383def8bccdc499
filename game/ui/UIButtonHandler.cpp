#include "game/ui/UIButtonHandler.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <tuple>

#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/Prefs.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/FurnitureWindow.h"
#include "game/ui/LevelUpSequence.h"
#include "game/ui/SlidingPanel.h"

namespace game {

using engine::Prefs;
using C = Constants;

UIButtonHandler* UIButtonHandler::instance = nullptr;

namespace {

constexpr engine::Color GAUGE_EMPTY = engine::Color::Hex(0xFF6B6B);
constexpr engine::Color GAUGE_HALF = engine::Color::Hex(0xFFD166);
constexpr engine::Color GAUGE_FULL = engine::Color::Hex(0x7ED957);

bool IsGrownUpRoom(const std::string& scene) {
    return scene == C::GYMROOM || scene == C::PLAYGROUNDROOM || scene == C::STAGEROOM;
}

}  // namespace

void UIButtonHandler::Start() {
    if (instance && instance != this) {  // one HUD per room
        engine().Destroy(this);
        return;
    }
    BindInstance(instance);
    // The anchored x, so a different screen width does not shift the strip.
    if (scrollRectContent)
        scrollRectContent->SetAnchoredPosition(
            {Constants::CURRENT_SCROLL_POSITION, scrollRectContent->anchoredPosition().y});
    if (levelUpSequence) levelUpSequence->OnHudStart();  // bar, level, mini player, strip
    UnlockLevels();
    RefreshSwitchPictures();
    if (auto* services = engine().Service<engine::Services>(); services && services->device) {
        bundleIdentifier = services->device->Identity().packageIdentifier;
        channelName = services->device->Identity().publisherName;
    }
    if (const auto* settings = engine().Service<engine::Settings>()) {
        rateAddress = settings->store.googlePlayDetailsPrefix;
        moreAppsAddress = settings->store.googlePlayDeveloperPrefix;
        privacyAddress = settings->privacyPolicyAddress;
    }
    AddUnlockableItemsToList();
    RefreshGauges();
    // The playground has no furniture to change.
    if (furnitureButton && engine().scenes().activeSceneName() == C::PLAYGROUNDROOM)
        furnitureButton->SetActive(false);
}

void UIButtonHandler::Update() {
    // A HUD without its strip has no gauges yet: the request waits for them.
    if (updateButtonsTrigger && scrollRectContent) {
        RefreshGauges();
        updateButtonsTrigger = false;
    }
    const auto& touches = input().touches();
    if (scrollRectContent && !touches.empty() && touches.front().phase == engine::TouchPhase::Began &&
        touches.front().beganOverUI)
        Constants::CURRENT_SCROLL_POSITION = scrollRectContent->anchoredPosition().x;
}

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
    if (!button) return {};
    const std::pair<engine::GameObject*, const char*> rooms[] = {
        {livingRoomButton, C::LIVINGROOM_ENERGY}, {kitchenRoomButton, C::KITCHENROOM_ENERGY},
        {bathRoomButton, C::BATHROOM_ENERGY},     {bedRoomButton, C::BEDROOM_ENERGY},
        {gymRoomButton, C::GYMROOM_ENERGY},       {playgroundRoomButton, C::PLAYGROUNDROOM_ENERGY},
        {stageRoomButton, C::STAGEROOM_ENERGY}};
    for (const auto& [object, key] : rooms)
        if (object == button) return key;
    return {};
}

void UIButtonHandler::ShowGauge(engine::GameObject& button, float value, bool roundUp) {
    const float shown = roundUp ? std::ceil(value) : engine::math::RoundToEven(value);
    if (auto* percent = button.transform().Find("Percent"))
        if (auto* text = percent->gameObject().GetComponent<engine::Text>())
            text->SetText(std::to_string(static_cast<int>(shown)) + "%");
    if (auto* fill = button.transform().Find("Gauge/Fill"))
        if (auto* image = fill->gameObject().GetComponent<engine::Image>()) {
            const float amount = std::clamp(value / EnergyHandler::MAX_ENERGY, 0.0f, 1.0f);
            image->fillAmount = amount;
            // Through yellow: a straight red-to-green blend is muddy brown halfway.
            image->color = amount < 0.5f ? engine::Color::Lerp(GAUGE_EMPTY, GAUGE_HALF, amount * 2.0f)
                                         : engine::Color::Lerp(GAUGE_HALF, GAUGE_FULL, amount * 2.0f - 1.0f);
        }
}

void UIButtonHandler::RefreshGauges() {
    for (engine::GameObject* button : {livingRoomButton, kitchenRoomButton, bathRoomButton, bedRoomButton,
                                       gymRoomButton, playgroundRoomButton, stageRoomButton})
        if (button)
            ShowGauge(*button, Prefs::GetFloat(EnergyKeyOf(button), EnergyHandler::DEFAULT_ENERGY), false);
}

void UIButtonHandler::AddEnergy(const std::string& energyName, engine::GameObject* energyButton,
                                float amountOfEnergy) {
    const float start = Prefs::GetFloat(energyName, EnergyHandler::DEFAULT_ENERGY);
    float end = std::min(start + amountOfEnergy, EnergyHandler::MAX_ENERGY);
    if (end <= 0.0f) end = 0.0f;
    if (energyButton)
        StartCoroutine(UpdateButtonEnergy(start, end, engine::Handle<engine::GameObject>(energyButton)));
    if (EnergyHandler::instance) EnergyHandler::instance->AddEnergy(energyName, amountOfEnergy);
}

engine::Task UIButtonHandler::UpdateButtonEnergy(float startValue, float endValue,
                                                 engine::Handle<engine::GameObject> button) {
    const float step = startValue < endValue ? 1.0f : -1.0f;
    float v = startValue;
    do {
        if (!button) co_return;
        ShowGauge(*button, v, true);
        co_await engine::WaitForSeconds(static_cast<float>(GAUGE_STEP_SECONDS));
        v += step;
    } while (step > 0 ? v <= endValue : v >= endValue);
}

void UIButtonHandler::PlayButtonSound() {
    if (Prefs::GetInt(C::SOUND) != 1 || !audioSource || !AudioManager::instance) return;
    audioSource->PlayOneShot(AudioManager::instance->clips.buttonClick);
}

void UIButtonHandler::OnButton_Levels() {
    engine::Prefs::SetString(Constants::PREVIOUS_LOADED_SCENE, engine().scenes().activeSceneName());
    engine().scenes().LoadScene(Constants::LEVELS_ROOM);
}

void UIButtonHandler::OnButton_LoadLevel(const std::string& scene) {
    if (IsGrownUpRoom(scene) && XpLevel::Points() < GROWN_UP_POINTS) {
        ShowItemPurchasePanel("", false, TOO_SMALL_MESSAGE);
        return;
    }
    PlayButtonSound();
    if (isMicrophoneEnabled || scene == engine().scenes().activeSceneName()) return;
    if (!IsBought(scene)) {
        ShowItemPurchasePanel(scene, true, "");
        return;
    }
    if (scrollRectContent) Constants::CURRENT_SCROLL_POSITION = scrollRectContent->anchoredPosition().x;
    if (LoadingRaycaster)
        LoadingRaycaster->Load(scene);
    else
        engine().scenes().LoadScene(scene);
}

// The flag changes at once; the panel pops in or out on its own triggers.
void UIButtonHandler::SetPanel(engine::GameObject* panel, bool& flag, bool open) {
    flag = open;
    SlidingPanel::Show(panel, open);
}

void UIButtonHandler::OnButton_Settings() {
    if (BathRoom::ShowerRunning()) return;  // false outside the bathroom
    PlayButtonSound();
    if (isMicrophoneEnabled || isFurnitureUpgradeWindowOpen || isPotionCabinetOpen) return;
    if (isInfoPanelOpen) OnButton_Info();
    if (isExitPanelOpen) OnButton_Exit();
    SetPanel(settingsPanel, isSettingsOpen, !isSettingsOpen);
}

void UIButtonHandler::OnButton_Info() {
    PlayButtonSound();
    if (isExitPanelOpen) {
        SetPanel(exitPanel, isExitPanelOpen, false);
        SetPanel(infoPanel, isInfoPanelOpen, true);
    } else if (isSettingsOpen) {
        if (isMicrophoneEnabled) return;
        SetPanel(infoPanel, isInfoPanelOpen, !isInfoPanelOpen);
    }
}

void UIButtonHandler::OnButton_Exit() {
    PlayButtonSound();
    if (isInfoPanelOpen) OnButton_Info();
    if (isSettingsOpen) SetPanel(exitPanel, isExitPanelOpen, !isExitPanelOpen);
}

void UIButtonHandler::OnButton_ExitNo() {
    PlayButtonSound();
    SetPanel(exitPanel, isExitPanelOpen, false);
}

void UIButtonHandler::OnButton_ExitYes() {
    PlayButtonSound();
    if (EnergyHandler::instance) EnergyHandler::instance->GameClosingFunctions();
    engine().RequestQuit();
}

void UIButtonHandler::OnButton_Fart() {
    if (Prefs::GetInt(C::IS_SLEEPING) == 1) {
        ShowItemPurchasePanel("", false, WAKE_ME_UP);
        return;
    }
    // The pet on screen breaks wind: a button that does nothing for the baby would look broken.
    if (XpLevel::IsGrownUp()) {
        if (Character::instance) Character::instance->On_Fart();
    } else if (CharacterBaby::instance) {
        CharacterBaby::instance->On_Fart();
    }
}

void UIButtonHandler::OnButton_FreeCoins() {
    PlayButtonSound();
    SlidingPanel::Fire(advertisementPanel, SlidingPanel::OPEN);
}

void UIButtonHandler::ActivateCoinAdsPanel(bool activate) {
    SlidingPanel::Show(coinsAdsPanel, activate);
}

void UIButtonHandler::ShowKitchenButtons(bool show) {
    if (kitchenButtonsPanel && engine().scenes().activeSceneName() == C::KITCHENROOM)
        kitchenButtonsPanel->SetActive(show);
}

void UIButtonHandler::ShowCharacter(bool show) {
    engine::Component* pet = XpLevel::Points() < GROWN_UP_POINTS
                                 ? static_cast<engine::Component*>(CharacterBaby::instance)
                                 : static_cast<engine::Component*>(Character::instance);
    if (pet) pet->gameObject().SetActive(show);
}

void UIButtonHandler::OnButton_FurnitureUpgrade() {
    auto* window =
        furnitureUpgradeWindowPanel ? furnitureUpgradeWindowPanel->GetComponent<FurnitureWindow>() : nullptr;
    if (window) window->UpdateCoinText();
    PlayButtonSound();
    const std::string scene = engine().scenes().activeSceneName();
    if (isMicrophoneEnabled || isSettingsOpen || isFurnitureUpgradeWindowOpen || isPotionCabinetOpen) {
        if (furnitureUpgradeWindowPanel) furnitureUpgradeWindowPanel->SetActive(false);
        if (UIButtons_Panel) UIButtons_Panel->SetActive(true);
        isFurnitureUpgradeWindowOpen = false;
        ShowKitchenButtons(true);
        if (Prefs::GetInt(C::IS_SLEEPING) == 1) return;  // the sleeping pet stays in bed
        ShowCharacter(true);
        if (XpLevel::Points() >= GROWN_UP_POINTS && isAnythingBought && scene != C::BEDROOM &&
            Character::instance) {
            Character::instance->PlayAnimation(C::HAPPINES);
            if (AudioManager::instance)
                Character::instance->PlayCharacterSound(AudioManager::instance->clips.happines);
        }
        return;
    }
    isAnythingBought = false;
    if (furnitureUpgradeWindowPanel) furnitureUpgradeWindowPanel->SetActive(true);
    if (UIButtons_Panel) UIButtons_Panel->SetActive(false);
    isFurnitureUpgradeWindowOpen = true;
    ShowKitchenButtons(false);
    // In the bedroom the pet stays in view, in bed or beside it.
    if (scene != C::BEDROOM) ShowCharacter(false);
}

void UIButtonHandler::OnButton_Sound() {
    if (soundSwitch.ToggleSound(engine())) PlayButtonSound();
    RefreshSwitchPictures();
}

void UIButtonHandler::OnButton_Music() {
    PlayButtonSound();
    SoundSwitch::ToggleMusic();
    RefreshSwitchPictures();
}

void UIButtonHandler::RefreshSwitchPictures() {
    const std::tuple<engine::GameObject*, const char*, std::string> switches[] = {
        {buttonSound, C::SOUND, "ui/hud/sound_"}, {buttonMusic, C::MUSIC, "ui/hud/music_"}};
    for (const auto& [button, key, stem] : switches) {
        engine::Image* image = button ? button->GetComponent<engine::Image>() : nullptr;
        if (!image) continue;
        image->sprite =
            engine::AssetRegistry::Get().GetSprite(stem + (Prefs::GetInt(key) == 1 ? "on" : "off"));
    }
}

namespace {

// Opens prefix + rest; a build without that address setting opens nothing.
void OpenLink(engine::Engine& engine, const std::string& prefix, const std::string& rest = {}) {
    if (prefix.empty()) return;
    const std::string address = prefix + rest;
    if (auto* services = engine.Service<engine::Services>(); services && services->links)
        services->links->OpenAddress(address);
}

}  // namespace

void UIButtonHandler::OnButton_Rate() {
    PlayButtonSound();
    OpenLink(engine(), rateAddress, bundleIdentifier);
}

void UIButtonHandler::OnButton_MoreApps() {
    PlayButtonSound();
    std::string publisher = channelName;
    std::replace(publisher.begin(), publisher.end(), ' ', '+');
    OpenLink(engine(), moreAppsAddress, publisher);
}

void UIButtonHandler::OnButton_PrivacyPolicy() {
    PlayButtonSound();
    OpenLink(engine(), privacyAddress);
}

std::string UIButtonHandler::DisplayName(const std::string& itemName) {
    static const std::regex CAMEL("([a-z])([A-Z])");
    return std::regex_replace(itemName, CAMEL, "$1 $2");
}

bool UIButtonHandler::IsBought(const std::string& itemName) const {
    for (const Item& item : itemList)
        if (item.name == itemName) return Prefs::HasKey(itemName + UNLOCKED_SUFFIX);
    return true;  // not for sale here: free
}

int UIButtonHandler::GetItemPrice(const std::string& itemName) const {
    for (const Item& item : itemList)
        if (item.name == itemName) return item.price;
    return 0;
}

void UIButtonHandler::ShowItemPurchasePanel(const std::string& itemName, bool yesNo,
                                            const std::string& optionalMessage) {
    SetPanel(purchaseItemPanel, isPurchaseItemPanelOpen, true);
    for (engine::Button* button : {purchaseItemPanelYesButton, purchaseItemPanelNoButton})
        if (button) button->gameObject().SetActive(yesNo);
    if (purchaseItemPanelOkButton) purchaseItemPanelOkButton->gameObject().SetActive(!yesNo);
    if (yesNo) {
        if (purchaseItemPanelNoButton) {
            purchaseItemPanelNoButton->onClick.RemoveAllListeners();
            purchaseItemPanelNoButton->onClick.AddListener([this] { OnButton_PurchaseItemNO(); });
        }
        if (purchaseItemPanelYesButton) {
            purchaseItemPanelYesButton->onClick.RemoveAllListeners();
            purchaseItemPanelYesButton->onClick.AddListener([this, itemName] {
                PlayButtonSound();
                Buy(itemName);
            });
        }
    } else if (purchaseItemPanelOkButton) {
        purchaseItemPanelOkButton->onClick.RemoveAllListeners();
        purchaseItemPanelOkButton->onClick.AddListener([this] { OnButton_PurchaseItemOK(); });
    }
    std::string title =
        "Do you want to buy " + DisplayName(itemName) + " for " + std::to_string(GetItemPrice(itemName));
    if (!yesNo && !optionalMessage.empty()) title = optionalMessage;
    if (purchaseItemPanelTitle) purchaseItemPanelTitle->SetText(title);
}

void UIButtonHandler::OnButton_PotionCabinet() {
    PlayButtonSound();
    const bool busy = isMicrophoneEnabled || isSettingsOpen || isFurnitureUpgradeWindowOpen ||
                      isPotionCabinetOpen || isPurchaseItemPanelOpen;
    if (busy) {
        if (!isPotionCabinetOpen) return;
        SetPanel(potionCabinet, isPotionCabinetOpen, false);
        ShowKitchenButtons(true);
        return;
    }
    SetPanel(potionCabinet, isPotionCabinetOpen, true);
    ShowKitchenButtons(false);
}

std::string UIButtonHandler::CharacterName() {
    constexpr size_t PREFIX = 8;
    auto* services = engine().Service<engine::Services>();
    const std::string product = services && services->device ? services->device->Identity().productName : "";
    return product.size() > PREFIX ? product.substr(PREFIX) : "Lumi";
}

bool UIButtonHandler::PotionReady(const char* potion) {
    PlayButtonSound();
    if (IsBought(potion)) return true;
    ShowItemPurchasePanel(potion, true, "");
    return false;
}

void UIButtonHandler::UsePotion(const char* potion, int experience) {
    if (XpLevel::instance) XpLevel::instance->IncreaseXpValue(experience);
    Prefs::DeleteKey(std::string(potion) + UNLOCKED_SUFFIX);
    RemoveLocks();
}

namespace {

constexpr float POTION_NEED = 90.0f;  // a potion works only on an energy at or below this
constexpr float POTION_AMOUNT = 100.0f;

float Stored(const char* energy) {
    return Prefs::GetFloat(energy, EnergyHandler::DEFAULT_ENERGY);
}

}  // namespace

void UIButtonHandler::OnButton_PotionHungry() {
    if (isMicrophoneEnabled || !PotionReady(C::POTION_HUNGRY)) return;
    if (Stored(C::KITCHENROOM_ENERGY) > POTION_NEED) {
        ShowItemPurchasePanel("", false,
                              "Please use your potion when your " + CharacterName() + " is really hungry.");
        return;
    }
    AddEnergy(C::KITCHENROOM_ENERGY, kitchenRoomButton, POTION_AMOUNT);
    UsePotion(C::POTION_HUNGRY, 10);
}

void UIButtonHandler::OnButton_PotionEnergy() {
    if (!PotionReady(C::POTION_ENERGY)) return;
    if (Stored(C::BEDROOM_ENERGY) > POTION_NEED) {
        ShowItemPurchasePanel("", false,
                              "Please use your potion when your " + CharacterName() + " is really tired.");
        return;
    }
    AddEnergy(C::BEDROOM_ENERGY, bedRoomButton, POTION_AMOUNT);
    UsePotion(C::POTION_ENERGY, 10);
}

void UIButtonHandler::OnButton_PotionMax() {
    if (!PotionReady(C::POTION_MAX)) return;
    engine::GameObject* buttons[] = {livingRoomButton, kitchenRoomButton,    bathRoomButton, bedRoomButton,
                                     gymRoomButton,    playgroundRoomButton, stageRoomButton};
    const char* energies[] = {C::LIVINGROOM_ENERGY, C::KITCHENROOM_ENERGY, C::BATHROOM_ENERGY,
                              C::BEDROOM_ENERGY,    C::GYMROOM_ENERGY,     C::PLAYGROUNDROOM_ENERGY,
                              C::STAGEROOM_ENERGY};
    if (std::none_of(std::begin(energies), std::end(energies),
                     [](const char* e) { return Stored(e) <= POTION_NEED; })) {
        ShowItemPurchasePanel("", false, "All your energies are full, use potion when you really need it");
        return;
    }
    for (size_t i = 0; i < std::size(energies); ++i) AddEnergy(energies[i], buttons[i], POTION_AMOUNT);
    UsePotion(C::POTION_MAX, 15);
}

void UIButtonHandler::ClosePurchasePanel() {
    SetPanel(purchaseItemPanel, isPurchaseItemPanelOpen, false);
}

void UIButtonHandler::OnButton_PurchaseItemNO() {
    PlayButtonSound();
    ClosePurchasePanel();
}

void UIButtonHandler::OnButton_PurchaseItemOK() {
    ClosePurchasePanel();
    PlayButtonSound();
}

void UIButtonHandler::Buy(const std::string& itemName) {
    for (const Item& item : itemList) {
        if (item.name != itemName) continue;
        const int balance = Wallet::instance ? Wallet::instance->GetAmount() : Prefs::GetInt(C::COINS);
        if (balance < item.price) {
            ShowItemPurchasePanel("", false, "You do not have enough money to buy " + DisplayName(itemName));
            return;
        }
        ShowItemPurchasePanel("", false, "You successfully purchased " + DisplayName(itemName));
        if (Wallet::instance)
            Wallet::instance->DecreaseCoins(item.price);
        else
            Prefs::SetInt(C::COINS, balance - item.price);
        ItemPurchased(itemName);
        return;
    }
}

void UIButtonHandler::ItemPurchased(const std::string& itemName) {
    Prefs::SetInt(itemName + UNLOCKED_SUFFIX, 1);
    RemoveLocks();
}

void UIButtonHandler::RemoveLocks() {
    for (const Item& item : itemList) {
        const bool owned = IsBought(item.name);
        if (item.itemLock) item.itemLock->SetActive(!owned);
        if (!item.isRoomButton) continue;
        if (item.itemEnergyText) item.itemEnergyText->SetActive(owned);
        if (item.itemEnergyImg) item.itemEnergyImg->SetActive(owned);
    }
}

void UIButtonHandler::AddUnlockableItemsToList() {
    itemList.clear();
    auto child = [](engine::GameObject* button, const char* name) -> engine::GameObject* {
        if (!button) return nullptr;
        auto* found = button->transform().Find(name);
        return found ? &found->gameObject() : nullptr;
    };
    auto sale = [this](const char* name, int price) -> Item& {
        Item& item = itemList.emplace_back();
        item.name = name;
        item.price = price;
        return item;
    };
    auto room = [&](const char* name, engine::GameObject* button) {
        Item& item = sale(name, ROOM_PRICE);
        item.isRoomButton = true;
        item.itemObject = button;
        item.itemEnergyText = child(button, "Percent");
        item.itemEnergyImg = child(button, "Gauge");
        item.itemLock = child(button, "Lock");
    };
    room(C::GYMROOM, gymRoomButton);
    room(C::PLAYGROUNDROOM, playgroundRoomButton);
    room(C::STAGEROOM, stageRoomButton);
    const std::string scene = engine().scenes().activeSceneName();
    // The activities' buttons come with their rooms; the list (and so the ownership rule) holds already.
    if (scene == C::KITCHENROOM) {
        const std::tuple<const char*, int, engine::GameObject*> potions[] = {
            {C::POTION_HUNGRY, 250, potionHungryButton},
            {C::POTION_ENERGY, 250, potionEnergyButton},
            {C::POTION_MAX, 500, potionMaxButton}};
        for (const auto& [name, price, button] : potions) {
            Item& item = sale(name, price);
            item.itemObject = button;
            item.itemLock = child(button, "Lock");
        }
    } else if (scene == C::STAGEROOM) {
        sale(C::PIANO, 500);
    } else if (scene == C::GYMROOM) {
        sale(C::PUSHUPS, 500);
    } else if (scene == C::PLAYGROUNDROOM) {
        sale(C::KICK_BALL, 500);
    }
    RemoveLocks();
}

}  // namespace game
