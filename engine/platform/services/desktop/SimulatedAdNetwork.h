#pragma once
#include <functional>
#include <string>

#include "engine/platform/services/desktop/SimulatedHouseAd.h"
#include "engine/platform/services/desktop/SimulatedLoad.h"
#include "engine/services/AdEventChannel.h"
#include "engine/services/IAdNetwork.h"
#include "engine/services/Settings.h"

namespace engine {

// A desktop stand-in for an ad network: loads after a delay, fills at a rate and shows a house ad.
class SimulatedAdNetwork final : public IAdNetwork {
  public:
    struct Options {
        std::string role;  // "primary" or "secondary", for log lines
        Settings::AdSimulation simulation;
        // The network fetches its next rewarded video by itself (after start-up, a close or a failure).
        bool autoLoadRewardedVideo = false;
        std::function<double()> draw;  // uniform in [0, 1); a seeded generator when empty
    };

    explicit SimulatedAdNetwork(Options options);

    void Initialize(const std::string& applicationKey) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady() const override { return interstitial.IsReady(); }
    bool ShowInterstitial() override;
    void DestroyInterstitial() override { interstitial.Reset(); }
    void LoadRewardedVideo(const std::string& adUnitId) override;
    bool IsRewardedVideoReady() const override { return rewardedVideo.IsReady(); }
    bool ShowRewardedVideo() override;
    void SetEventHandler(AdEventHandler handler) override { events.SetHandler(std::move(handler)); }
    const HouseAdState* HouseAd() const override { return houseAd.State(); }
    bool CloseHouseAd() override;
    void Pump(double unscaledDeltaSeconds) override;

    static constexpr const char* REWARDED_PLACEMENT = "DefaultRewardedVideo";

  private:
    // Starts a load, or reports the failure at once when the network cannot load.
    void StartLoad(SimulatedLoad& load, AdEventType failure);
    void AdvanceLoad(SimulatedLoad& load, double seconds, AdEventType loaded, AdEventType failure);
    bool Show(SimulatedLoad& load, AdFormat format);
    void Emit(AdEventType type, std::string placement = {}, std::string message = {});

    Options options;
    bool initialized = false;
    SimulatedLoad interstitial;
    SimulatedLoad rewardedVideo;
    SimulatedHouseAd houseAd;
    AdEventChannel events;
};

}  // namespace engine
