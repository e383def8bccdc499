#include "game/services/AdsManager.h"

#include "engine/platform/services/Services.h"
#include "engine/platform/services/Settings.h"
#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/Wallet.h"
#include "game/services/HouseAdOverlay.h"
#include "game/ui/UIButtonHandler.h"

namespace game {

AdsManager* AdsManager::instance = nullptr;

engine::Services* AdsManager::services() const {
    return engine().Service<engine::Services>();
}
const engine::Settings* AdsManager::settings() const {
    return engine().Service<engine::Settings>();
}

void AdsManager::Start() {
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
    HouseAdOverlay::Create(gameObject());
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (!s || !config) return;
    if (s->primaryAds) {
        s->primaryAds->Initialize(config->primaryAds.appId);
        s->primaryAds->SetEventHandler([this](const engine::AdEvent& event) { OnPrimaryEvent(event); });
    }
    if (s->secondaryAds) {
        s->secondaryAds->Initialize(config->secondaryAds.appKey);
        s->secondaryAds->SetEventHandler([this](const engine::AdEvent& event) { OnSecondaryEvent(event); });
    }
    RequestInterstitial();
    RequestRewardedVideo();
}

void AdsManager::Update() {
    // Several rewarded events before this frame still pay once.
    if (!shouldRewardUser) return;
    shouldRewardUser = false;
    Reward();
}

// Network events only set flags or ask for the next ad; coins move in the frame's update.
void AdsManager::OnPrimaryEvent(const engine::AdEvent& event) {
    switch (event.type) {
        case engine::AdEventType::InterstitialClosed:
            RequestInterstitial();  // a fresh interstitial after every close
            break;
        case engine::AdEventType::RewardedVideoRewarded:
            shouldRewardUser = true;
            break;
        case engine::AdEventType::RewardedVideoClosed:
            RequestRewardedVideo();
            break;
        default:
            break;
    }
}

// The secondary network fetches its next rewarded video by itself.
void AdsManager::OnSecondaryEvent(const engine::AdEvent& event) {
    if (event.type == engine::AdEventType::RewardedVideoRewarded) shouldRewardUser = true;
}

void AdsManager::RequestInterstitial() {
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (s && config && s->primaryAds) s->primaryAds->LoadInterstitial(config->primaryAds.interstitialUnitId);
}

void AdsManager::RequestRewardedVideo() {
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (s && config && s->primaryAds)
        s->primaryAds->LoadRewardedVideo(config->primaryAds.rewardedVideoUnitId);
}

void AdsManager::ShowEntranceInterstitial() {
    engine::Services* s = services();
    if (!s) return;
    if (s->primaryAds && s->primaryAds->IsInterstitialReady() && s->primaryAds->ShowInterstitial()) return;
    if (s->secondaryAds && s->secondaryAds->IsInterstitialReady()) s->secondaryAds->ShowInterstitial();
}

void AdsManager::ShowFreeCoinsRewardVideo() {
    engine::Services* s = services();
    for (engine::IAdNetwork* network :
         {s ? s->secondaryAds.get() : nullptr, s ? s->primaryAds.get() : nullptr})
        if (network && network->IsRewardedVideoReady() && network->ShowRewardedVideo()) return;
    if (UIButtonHandler::instance)
        UIButtonHandler::instance->ShowItemPurchasePanel("", false, NO_ADS_MESSAGE);
}

void AdsManager::Reward() {
    if (Wallet::instance) {
        Wallet::instance->IncreaseCoins(FREE_COINS, nullptr);  // saves and refreshes both counters
        return;
    }
    // A scene without a wallet still keeps the coins the player watched a video for.
    Wallet::Deposit(FREE_COINS);
    engine::Prefs::Save();
}

}  // namespace game
