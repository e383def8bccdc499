#pragma once
// Shows the advertisements of the two networks at their moments (persistent, single instance):
// interstitials with their counters, the hub's banner, rewarded videos for free coins, the fade overlay
// while an ad opens, and the publisher's cross-promotion.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/services/AdEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Messages.h"

namespace engine {
struct Services;
struct Settings;
class IAdNetwork;
}  // namespace engine

namespace game {

class AdsManager : public engine::Component {
  public:
    static AdsManager* instance;

    static constexpr int FREE_COINS = 100;
    static constexpr Message NO_ADS_MESSAGE{"ads.noAds"};
    static constexpr const char* LOADING_TEXT = "Loading...";
    static constexpr int MINI_GAME_COUNT = 5;
    // One replay counter per mini-game, kept across runs.
    static constexpr std::array<const char*, MINI_GAME_COUNT> MINI_GAME_AD_COUNTERS = {
        "prefsadcounter1minigame", "prefsadcounter2minigame", "prefsadcounter3minigame",
        "prefsadcounter4minigame", "prefsadcounter5minigame"};
    static constexpr float FADE_ALPHA = 0.9f;
    static constexpr float FADE_OUT_SECONDS = 1.55f;
    static constexpr float TEXT_FADE_OUT_SECONDS = 1.0f;
    static constexpr double FADE_OUT_DELAY = 0.3;
    static constexpr double CROSS_PROMOTION_FIRST_WAIT = 5.0;
    static constexpr double CROSS_PROMOTION_RETRY = 1.0;
    static constexpr double CROSS_PROMOTION_ROTATION = 3.0;

    // One ad of the cross-promotion list and its button picture.
    struct AdClass {
        std::int64_t adID = 0;
        engine::SpritePtr sprite;
    };

    engine::Image* imageFade = nullptr;   // darkens the screen while an ad opens
    engine::Text* textLoading = nullptr;  // over the fade

    // Set by the networks' events, acted on in the next frame.
    bool shouldRewardUser = false;
    bool isPrimaryInterstitialClosed = false;
    bool isSecondaryInterstitialClosed = false;

    engine::Button* buttonCrossPromotion = nullptr;
    int numberOfAds = 0;
    std::vector<AdClass> adList;
    AdClass currentAd;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // After the splash and when the hub is left: the primary network's interstitial if one is loaded,
    // else the secondary's.
    void ShowEntranceInterstitial();
    void ShowMiniGamesExitInterstitial();
    // The runner's retries: nothing, secondary, nothing, primary first, and round again.
    void ShowMiniGame1Interstitial();
    // Replays of mini-games 2 to 5: every third replay tries the primary network first, the others the
    // secondary only.
    void ShowMiniGame2Interstitial();
    void ShowMiniGame3Interstitial();
    void ShowMiniGame4Interstitial();
    void ShowMiniGame5Interstitial();
    // The secondary network's rewarded video if it has one, else the primary's, else the room's
    // "no ads" message.
    void ShowFreeCoinsRewardVideo();

    void ShowBanner();
    void HideBanner();
    void DestroyPrimaryInterstitial();

    // Adopts a room's cross-promotion button: it opens the ad it shows, and stays hidden until the
    // rotation shows it.
    void SetCrossPromoButton(engine::Button* buttonCrossPromo);
    void InitializeCrossPromotion();
    void ShowCrossPromotion();
    void OnButton_ShowCrossPromotionAd();

    void FadeIn();
    void FadeOut();
    // Waits a moment of game time, then fades out.
    void FadeOutDelayed();

  private:
    engine::Services* services() const;
    const engine::Settings* settings() const;
    engine::IAdNetwork* primary() const;
    engine::IAdNetwork* secondary() const;
    void RequestPrimaryInterstitial();
    void RequestPrimaryRewardedVideo();
    void RequestBanner();
    void RequestSecondaryInterstitial();
    bool ShowPrimaryInterstitial();
    bool ShowSecondaryInterstitial();
    // Primary first, the secondary when the primary has nothing.
    void ShowAnyInterstitial();
    // Counter rule of mini-games 2 to 5 (index 1 to 4).
    void ShowCountedInterstitial(int gameIndex);
    // Reads the counter and stores it one higher; returns the value read.
    static int BumpCounter(int gameIndex);
    void OnPrimaryEvent(const engine::AdEvent& event);
    void OnSecondaryEvent(const engine::AdEvent& event);
    void OnSceneLoaded(const std::string& sceneName);
    // Pays the free coins of a watched video.
    void Reward();
    void BuildFadeOverlay();
    engine::Task FadeOutCoroutine();
    engine::Task DelayLoad();
    engine::Task StartAnimation();

    int sceneListener_ = 0;
};

}  // namespace game
