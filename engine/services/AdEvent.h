#pragma once
#include <functional>
#include <string>

namespace engine {

enum class AdFormat { Interstitial, RewardedVideo };

enum class AdEventType {
    InterstitialLoaded,
    InterstitialFailedToLoad,
    InterstitialClosed,
    RewardedVideoLoaded,
    RewardedVideoFailedToLoad,
    RewardedVideoRewarded,
    RewardedVideoClosed,
    BannerLoaded,
    BannerFailedToLoad,
};

// One thing an ad network tells the game: an ad loaded, failed, paid out or closed.
struct AdEvent {
    AdEventType type = AdEventType::InterstitialClosed;
    std::string placement;  // the rewarded placement, where the network names one
    std::string message;    // why a load failed
    bool operator==(const AdEvent&) const = default;
};

using AdEventHandler = std::function<void(const AdEvent&)>;

}  // namespace engine
