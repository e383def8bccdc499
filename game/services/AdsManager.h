#pragma once
// Shows the advertisements of the two networks at their moments (persistent, single instance).

#include "engine/scene/Component.h"
#include "engine/services/AdEvent.h"

namespace engine {
struct Services;
struct Settings;
}  // namespace engine

namespace game {

class AdsManager : public engine::Component {
  public:
    static AdsManager* instance;

    static constexpr int FREE_COINS = 100;
    static constexpr const char* NO_ADS_MESSAGE = "There are no ads currently, please try again later";

    // A rewarded video has been watched; the coins are paid in the next frame.
    bool shouldRewardUser = false;

    void Start() override;
    void Update() override;
    // After the splash: the primary network's interstitial if one is loaded, else the secondary's.
    void ShowEntranceInterstitial();
    // The secondary network's rewarded video if it has one, else the primary's, else the room's
    // "no ads" message.
    void ShowFreeCoinsRewardVideo();

  private:
    engine::Services* services() const;
    const engine::Settings* settings() const;
    void RequestInterstitial();
    void RequestRewardedVideo();
    void OnPrimaryEvent(const engine::AdEvent& event);
    void OnSecondaryEvent(const engine::AdEvent& event);
    // Pays the free coins of a watched video.
    void Reward();
};

}  // namespace game
