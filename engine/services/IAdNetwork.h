#pragma once
#include <string>

#include "engine/services/AdEvent.h"
#include "engine/services/HouseAdState.h"
#include "engine/services/IService.h"

namespace engine {

// One advertising network's interstitials and rewarded videos; its events reach the game on the frame thread.
class IAdNetwork : public IService {
  public:
    virtual void Initialize(const std::string& applicationKey) = 0;

    // Starts loading an interstitial for the ad unit, replacing the current one; networks without units
    // ignore the argument.
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    virtual bool IsInterstitialReady() const = 0;
    // Shows the loaded interstitial; false, with no event, when none is ready.
    virtual bool ShowInterstitial() = 0;
    virtual void DestroyInterstitial() = 0;

    virtual void LoadRewardedVideo(const std::string& adUnitId) = 0;
    virtual bool IsRewardedVideoReady() const = 0;
    virtual bool ShowRewardedVideo() = 0;

    // Receives every event of this network during Pump; an empty handler drops them.
    virtual void SetEventHandler(AdEventHandler handler) = 0;

    // The full-screen ad this backend asks the game to draw, or null when nothing is to be drawn.
    virtual const HouseAdState* HouseAd() const = 0;
    // The overlay's close button; false while the ad may not be closed yet or none is showing.
    virtual bool CloseHouseAd() = 0;
};

}  // namespace engine
