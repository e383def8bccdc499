/*
 * Runs ad display for two networks, a banner and a cross-promotion list from one component that
 * outlives scene loads. Start builds the overlays, initializes the networks and asks for the first
 * ads; after that the network callbacks request replacements and raise flags, which Update turns
 * into coins and fades. A shown interstitial darkens the screen at once, and the fade lifts
 * through the closed flag or when a scene loads. Cross-promotion takes its own path:
 * InitializeCrossPromotion starts DelayLoad, which fills adList and then starts the endless
 * StartAnimation rotation.
 */
#include "game/services/AdsManager.h"

#include "engine/motion/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/frame/RoomHud.h"
#include "game/progression/Wallet.h"
#include "game/services/HouseAdOverlay.h"

namespace game {

using engine::ui::Anchors;

AdsManager* AdsManager::instance = nullptr;

namespace {
constexpr int FADE_SORTING_ORDER = 950;  // over the loading overlay, under the ad itself
}

// Looked up anew on each call and possibly null, so callers test the result before they use it.
engine::Services* AdsManager::services() const {
    return engine().Service<engine::Services>();
}
const engine::Settings* AdsManager::settings() const {
    return engine().Service<engine::Settings>();
}
// Borrowed from Services, which keeps ownership; null means that this network is absent, and the
// requests and shows built on it then do nothing.
engine::IAdNetwork* AdsManager::primary() const {
    engine::Services* s = services();
    return s ? s->primaryAds.get() : nullptr;
}
engine::IAdNetwork* AdsManager::secondary() const {
    engine::Services* s = services();
    return s ? s->secondaryAds.get() : nullptr;
}

void AdsManager::Start() {
    BindInstance(instance);
    // Must come before the two overlays are built: both create their canvas in this object's
    // scene, which has to be the persistent one by then.
    engine().DontDestroyOnLoad(gameObject());
    HouseAdOverlay::Create(gameObject());
    BuildFadeOverlay();
    const engine::Settings* config = settings();
    // Without settings there are no ids to initialize with, so no network is started; the overlays
    // already exist and stay invisible.
    if (!config) return;
    if (engine::IAdNetwork* network = primary()) {
        network->Initialize(config->primaryAds.appId);
        // The handler is in place before the first requests below, so their events reach it.
        network->SetEventHandler([this](const engine::AdEvent& event) { OnPrimaryEvent(event); });
    }
    RequestPrimaryInterstitial();
    RequestPrimaryRewardedVideo();
    RequestBanner();
    if (engine::IAdNetwork* network = secondary()) {
        network->Initialize(config->secondaryAds.appKey);
        network->SetEventHandler([this](const engine::AdEvent& event) { OnSecondaryEvent(event); });
    }
    RequestSecondaryInterstitial();
    // The scene that created this component has loaded before the listener existed.
    OnSceneLoaded(engine().scenes().activeSceneName());
}

void AdsManager::OnEnable() {
    sceneListener_ = engine().scenes().AddSceneLoadedListener(
        [this](engine::Scene& scene) { OnSceneLoaded(scene.name()); });
}

void AdsManager::OnDisable() {
    engine().scenes().RemoveSceneLoadedListener(sceneListener_);
    sceneListener_ = 0;
}

void AdsManager::Update() {
    // Several rewarded events before this frame still pay once.
    if (shouldRewardUser) {
        shouldRewardUser = false;
        Reward();
    }
    // The two networks keep separate flags, but both lead to the same delayed fade-out.
    if (isPrimaryInterstitialClosed) {
        isPrimaryInterstitialClosed = false;
        FadeOutDelayed();
    }
    if (isSecondaryInterstitialClosed) {
        isSecondaryInterstitialClosed = false;
        FadeOutDelayed();
    }
}

void AdsManager::OnSceneLoaded(const std::string& sceneName) {
    // Clears a fade left over from an ad that was still open when the scene changed; on an already
    // clear screen it fades from 0 to 0.
    FadeOut();
    if (sceneName == Constants::MINIGAMES)
        ShowBanner();
    else
        HideBanner();
}

// Network events only set flags or ask for the next ad; coins and fades move in the frame's update.
void AdsManager::OnPrimaryEvent(const engine::AdEvent& event) {
    switch (event.type) {
        case engine::AdEventType::InterstitialClosed:
            isPrimaryInterstitialClosed = true;
            // The closed interstitial is released before the next one is requested, so the load
            // does not meet the old ad.
            DestroyPrimaryInterstitial();
            RequestPrimaryInterstitial();  // a fresh interstitial after every close
            break;
        case engine::AdEventType::RewardedVideoRewarded:
            shouldRewardUser = true;
            break;
        case engine::AdEventType::RewardedVideoClosed:
            // The replacement waits for the close and not for the reward, so a video closed early
            // is replaced as well.
            RequestPrimaryRewardedVideo();
            break;
        default:
            break;
    }
}

// The secondary network fetches its next rewarded video by itself.
void AdsManager::OnSecondaryEvent(const engine::AdEvent& event) {
    switch (event.type) {
        case engine::AdEventType::InterstitialClosed:
            isSecondaryInterstitialClosed = true;
            RequestSecondaryInterstitial();
            break;
        case engine::AdEventType::RewardedVideoRewarded:
            shouldRewardUser = true;
            break;
        default:
            break;
    }
}

void AdsManager::RequestPrimaryInterstitial() {
    const engine::Settings* config = settings();
    if (engine::IAdNetwork* network = primary(); network && config)
        network->LoadInterstitial(config->primaryAds.interstitialUnitId);
}

void AdsManager::RequestPrimaryRewardedVideo() {
    const engine::Settings* config = settings();
    if (engine::IAdNetwork* network = primary(); network && config)
        network->LoadRewardedVideo(config->primaryAds.rewardedVideoUnitId);
}

void AdsManager::RequestSecondaryInterstitial() {
    // This network got its app key in Initialize, and no unit id is passed here.
    if (engine::IAdNetwork* network = secondary()) network->LoadInterstitial({});
}

void AdsManager::RequestBanner() {
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (!s || !s->primaryBanner || !config) return;
    s->primaryBanner->Create(config->primaryAds.bannerUnitId, engine::BannerPosition::Bottom);
    s->primaryBanner->Load();
    // Hidden right after loading, so that only OnSceneLoaded decides where the banner appears.
    s->primaryBanner->Hide();
    // Loaded or not, the banner only matters in the hub: its events change nothing.
    s->primaryBanner->SetEventHandler([](const engine::AdEvent&) {});
}

void AdsManager::ShowBanner() {
    engine::Services* s = services();
    if (s && s->primaryBanner && s->primaryBanner->Exists()) s->primaryBanner->Show();
}

void AdsManager::HideBanner() {
    engine::Services* s = services();
    if (s && s->primaryBanner && s->primaryBanner->Exists()) s->primaryBanner->Hide();
}

void AdsManager::DestroyPrimaryInterstitial() {
    if (engine::IAdNetwork* network = primary()) network->DestroyInterstitial();
}

// Returns true only when the network accepted the show call, which lets ShowAnyInterstitial fall
// back to the other network on false.
bool AdsManager::ShowPrimaryInterstitial() {
    engine::IAdNetwork* network = primary();
    if (!network || !network->IsInterstitialReady()) return false;
    if (!network->ShowInterstitial()) return false;
    // Darkens only after a successful show: a refused ad sends no close event, and the fade would
    // then stay up until the next scene load.
    FadeIn();
    return true;
}

bool AdsManager::ShowSecondaryInterstitial() {
    engine::IAdNetwork* network = secondary();
    if (!network || !network->IsInterstitialReady()) return false;
    if (!network->ShowInterstitial()) return false;
    FadeIn();
    return true;
}

void AdsManager::ShowAnyInterstitial() {
    // At most one ad opens per call, since the secondary is tried only after the primary returned
    // false.
    if (!ShowPrimaryInterstitial()) ShowSecondaryInterstitial();
}

void AdsManager::ShowEntranceInterstitial() {
    ShowAnyInterstitial();
}

void AdsManager::ShowMiniGamesExitInterstitial() {
    ShowAnyInterstitial();
}

// gameIndex must be 0 to 4, as the array access is not checked. The value returned is the one
// before the increase: a first call returns 0 and stores 1.
int AdsManager::BumpCounter(int gameIndex) {
    const char* key = MINI_GAME_AD_COUNTERS[static_cast<size_t>(gameIndex)];
    const int count = engine::Prefs::GetInt(key, 0);
    engine::Prefs::SetInt(key, count + 1);
    return count;
}

void AdsManager::ShowMiniGame1Interstitial() {
    const int count = BumpCounter(0);
    // The counter runs in a cycle of four calls: reads of 0 and 2 show nothing, 1 tries the
    // secondary, and 3 tries both networks. The reset must come after BumpCounter, which has just
    // stored 4; the next call then reads 0 again.
    if (count == 3) {
        engine::Prefs::SetInt(MINI_GAME_AD_COUNTERS[0], 0);
        ShowAnyInterstitial();
    } else if (count == 1) {
        ShowSecondaryInterstitial();
    }
}

void AdsManager::ShowCountedInterstitial(int gameIndex) {
    // Adding 1 gives the number of this replay, counted from 1. Replays 1 and 2 use the secondary
    // only, 3 tries both, 4 and 5 the secondary again, 6 both. The counter is not reset here, the
    // remainder makes the cycle.
    const int stored = BumpCounter(gameIndex) + 1;
    if (stored % 3 == 0)
        ShowAnyInterstitial();
    else
        ShowSecondaryInterstitial();
}

void AdsManager::ShowMiniGame2Interstitial() {
    ShowCountedInterstitial(1);
}
void AdsManager::ShowMiniGame3Interstitial() {
    ShowCountedInterstitial(2);
}
void AdsManager::ShowMiniGame4Interstitial() {
    ShowCountedInterstitial(3);
}
void AdsManager::ShowMiniGame5Interstitial() {
    ShowCountedInterstitial(4);
}

void AdsManager::ShowFreeCoinsRewardVideo() {
    // The secondary comes first here, the reverse of the interstitials. A network that reports
    // ready but fails to show passes the turn to the next, and the message appears only when both
    // have failed. The coins are not paid here but through the rewarded event and Update.
    for (engine::IAdNetwork* network : {secondary(), primary()})
        if (network && network->IsRewardedVideoReady() && network->ShowRewardedVideo()) return;
    RoomHud::ShowMessage(NO_ADS_MESSAGE);
}

void AdsManager::Reward() {
    if (Wallet::instance) {
        Wallet::instance->IncreaseCoins(FREE_COINS, nullptr);  // saves and refreshes both counters
        return;
    }
    // A scene without a wallet still keeps the coins the player watched a video for.
    Wallet::Deposit(FREE_COINS);
    // Deposit is followed by an explicit save, which the wallet branch above leaves to
    // IncreaseCoins.
    engine::Prefs::Save();
}

void AdsManager::BuildFadeOverlay() {
    engine::GameObject& canvas =
        engine::ui::CreateCanvas(gameObject().scene(), "AdsFadeCanvas", FADE_SORTING_ORDER);
    // The fade only darkens: touches go through to the ad or the game under it.
    auto& fade = engine::ui::CreateImage(canvas, "imageFade", nullptr, Anchors::Stretch(), {0, 0}, {},
                                         engine::Color::Hex(0x3A2E4F));
    fade.raycastTarget = false;
    auto& loading = engine::ui::CreateText(canvas, "textLoading", LOADING_TEXT, 72, Anchors::Center(),
                                           {700, 120}, {}, engine::Color::White());
    loading.outlineWidth = 6;
    loading.raycastTarget = false;
    imageFade = &fade;
    textLoading = &loading;
    // Both start fully transparent and are shown and hidden through alpha alone, so FadeIn has
    // nothing to activate.
    fade.color.a = 0;
    loading.color.a = 0;
}

void AdsManager::FadeIn() {
    if (imageFade) {
        // A fade-out still running would pull the alpha back towards 0 after it is set, so it is
        // stopped first.
        engine::Tween::KillTweensOf(*imageFade);
        imageFade->color.a = FADE_ALPHA;
    }
    if (textLoading) {
        engine::Tween::KillTweensOf(*textLoading);
        textLoading->color.a = 1;
    }
}

void AdsManager::FadeOut() {
    // The tweens ignore the time scale, so the screen clears even while the game is paused or
    // slowed. The text goes in 1 second, ahead of the darkening at 1.55.
    if (imageFade) engine::Tween::Fade(*imageFade, 0, FADE_OUT_SECONDS)->SetIgnoreTimeScale();
    if (textLoading) engine::Tween::Fade(*textLoading, 0, TEXT_FADE_OUT_SECONDS)->SetIgnoreTimeScale();
}

void AdsManager::FadeOutDelayed() {
    StartCoroutine(FadeOutCoroutine());
}

engine::Task AdsManager::FadeOutCoroutine() {
    co_await engine::WaitForSeconds(FADE_OUT_DELAY);
    FadeOut();
}

void AdsManager::SetCrossPromoButton(engine::Button* buttonCrossPromo) {
    // Stored even when null: a room without a button thereby detaches the old one, and
    // StartAnimation skips its turns until another is set.
    buttonCrossPromotion = buttonCrossPromo;
    if (!buttonCrossPromo) return;
    // Earlier listeners are dropped, so adopting the same button twice still opens one ad per
    // press.
    buttonCrossPromo->onClick.RemoveAllListeners();
    buttonCrossPromo->onClick.AddListener([this] { OnButton_ShowCrossPromotionAd(); });
    buttonCrossPromo->gameObject().SetActive(false);
}

void AdsManager::InitializeCrossPromotion() {
    engine::Services* s = services();
    const engine::Settings* config = settings();
    if (!s || !s->crossPromotion || !config) return;
    adList.clear();
    s->crossPromotion->Init(config->crossPromotion.listUrl, config->crossPromotion.backupListUrl);
    StartCoroutine(DelayLoad(), "DelayLoad");
}

engine::Task AdsManager::DelayLoad() {
    co_await engine::WaitForSeconds(CROSS_PROMOTION_FIRST_WAIT);
    engine::Services* s = services();
    if (!s || !s->crossPromotion) co_return;
    // Polls once a second, without a limit, until the list holds at least one ad. From then on
    // numberOfAds is positive, so ShowCrossPromotion can work before the button pictures are
    // decoded.
    for (;;) {
        s->crossPromotion->InitButtonDictionary();
        numberOfAds = s->crossPromotion->GetSize();
        if (numberOfAds > 0) break;
        co_await engine::WaitForSeconds(CROSS_PROMOTION_RETRY);
    }
    for (int i = 0; i < numberOfAds; ++i) {
        const auto bytes = s->crossPromotion->GetAdsButtonImage(i);
        const std::int64_t id = s->crossPromotion->GetAdsId(i);
        // Spreads the picture decoding over several frames instead of stalling one with the whole
        // list.
        co_await engine::WaitForEndOfFrame();
        // An ad whose picture does not decode keeps its place with an empty button picture.
        engine::TexturePtr texture = bytes.empty() ? nullptr : engine::Texture::LoadPNG(bytes);
        engine::SpritePtr sprite = texture ? engine::Sprite::Create(texture, 100.0f, {0, 0}) : nullptr;
        adList.push_back({id, sprite});
    }
    StartCoroutine(StartAnimation(), "StartAnimation");
}

// Shows the next ad on the button every 3 seconds and never ends by itself. The index moves only
// while a button is set, so the rotation resumes where it stopped.
engine::Task AdsManager::StartAnimation() {
    size_t index = 0;
    for (;;) {
        if (buttonCrossPromotion && !adList.empty()) {
            engine::Tween::ShakeScale(buttonCrossPromotion->transform(), {0.1f, 0.1f, 0}, 0.5f);
            // Checked before use, so the index wraps: with 3 ads it takes 0, 1, 2 and then turns 3
            // back into 0.
            if (index >= adList.size()) index = 0;
            buttonCrossPromotion->gameObject().SetActive(true);
            // Copied out of the list, so the press handler still has an id after adList is
            // cleared.
            currentAd = adList[index++];
            if (auto* image = buttonCrossPromotion->gameObject().GetComponent<engine::Image>())
                if (currentAd.sprite) image->sprite = currentAd.sprite;
        }
        co_await engine::WaitForSeconds(CROSS_PROMOTION_ROTATION);
    }
}

void AdsManager::OnButton_ShowCrossPromotionAd() {
    engine::Services* s = services();
    if (!s || !s->crossPromotion) return;
    FadeIn();
    s->crossPromotion->ShowCrossAd(currentAd.adID);
    // No close event is handled for cross-promotion, so the fade-out is timed from here instead of
    // waiting for a flag.
    FadeOutDelayed();
}

void AdsManager::ShowCrossPromotion() {
    engine::Services* s = services();
    if (numberOfAds < 1 || !s || !s->crossPromotion) return;
    FadeIn();
    s->crossPromotion->ShowCrossAd(engine::ICrossPromotion::ANY_AD);
    FadeOutDelayed();
}

}  // namespace game
