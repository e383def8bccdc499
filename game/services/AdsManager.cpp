#include "game/services/AdsManager.h"

#include "engine/platform/services/Services.h"
#include "engine/platform/services/Settings.h"
#include "engine/scene/Engine.h"
#include "game/services/HouseAdOverlay.h"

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
        // A fresh interstitial is requested after every close.
        s->primaryAds->SetEventHandler([this](const engine::AdEvent& event) {
            if (event.type == engine::AdEventType::InterstitialClosed) RequestInterstitial();
        });
    }
    if (s->secondaryAds) s->secondaryAds->Initialize(config->secondaryAds.appKey);
    RequestInterstitial();
}

void AdsManager::RequestInterstitial() {
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (s && config && s->primaryAds) s->primaryAds->LoadInterstitial(config->primaryAds.interstitialUnitId);
}

void AdsManager::ShowEntranceInterstitial() {
    engine::Services* s = services();
    if (!s) return;
    if (s->primaryAds && s->primaryAds->IsInterstitialReady() && s->primaryAds->ShowInterstitial()) return;
    if (s->secondaryAds && s->secondaryAds->IsInterstitialReady()) s->secondaryAds->ShowInterstitial();
}

}  // namespace game
