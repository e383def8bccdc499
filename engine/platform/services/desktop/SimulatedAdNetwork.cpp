/*
 * Runs two independent simulated loads, one per ad format, that share a single house ad as their
 * screen. A load must follow a successful Initialize; Pump then advances it until it is ready, a
 * show call uses it up and opens the house ad, and CloseHouseAd ends that. Outcomes are posted to
 * one event channel, which Pump delivers as its last step.
 */
#include "engine/platform/services/desktop/SimulatedAdNetwork.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

SimulatedAdNetwork::SimulatedAdNetwork(Options options) : options(std::move(options)) {
    // The parameter hides the member and has already been moved from, so the member has to be
    // reached through this.
    if (!this->options.draw) this->options.draw = SimulatedLoad::SeededDraw();
}

void SimulatedAdNetwork::Initialize(const std::string& applicationKey) {
    // Returning here leaves initialized false, so each later load request is answered with a
    // failure event.
    if (applicationKey.empty()) {
        Log::Warning(options.role + " ad network: no application key, no ads will load");
        return;
    }
    initialized = true;
    Log::Info(options.role + " ad network initialised (simulated, " +
              (options.simulation.enabled ? "fill rate " + std::to_string(options.simulation.fillRate)
                                          : std::string("disabled")) +
              ")");
    if (options.autoLoadRewardedVideo) StartLoad(rewardedVideo, AdEventType::RewardedVideoFailedToLoad);
}

// The simulation serves every ad unit alike, so the unit only matters to the real networks.
void SimulatedAdNetwork::LoadInterstitial(const std::string&) {
    StartLoad(interstitial, AdEventType::InterstitialFailedToLoad);
}

void SimulatedAdNetwork::LoadRewardedVideo(const std::string&) {
    StartLoad(rewardedVideo, AdEventType::RewardedVideoFailedToLoad);
}

void SimulatedAdNetwork::StartLoad(SimulatedLoad& load, AdEventType failure) {
    if (!initialized) {
        // The failure is posted like any other outcome, so callers get it through the event
        // handler when Pump delivers, not as a return value.
        Emit(failure, {}, "the network is not initialised");
        return;
    }
    load.Start();
}

bool SimulatedAdNetwork::ShowInterstitial() {
    return Show(interstitial, AdFormat::Interstitial);
}

bool SimulatedAdNetwork::ShowRewardedVideo() {
    return Show(rewardedVideo, AdFormat::RewardedVideo);
}

bool SimulatedAdNetwork::Show(SimulatedLoad& load, AdFormat format) {
    // Only one house ad can be open, whichever format it has. A refused show leaves a ready ad
    // untouched, so it can be shown later.
    if (houseAd.State() || !load.IsReady()) return false;
    // Showing uses up the ad: the format stays not ready until another load is filled.
    load.Reset();
    houseAd.Open(format, options.simulation.houseAdCountdownSeconds);
    return true;
}

bool SimulatedAdNetwork::CloseHouseAd() {
    const HouseAdState* state = houseAd.State();
    if (!state) return false;
    // Copied because a successful Close clears the state that the pointer refers to.
    AdFormat format = state->format;
    // A countdown that ran out since the last frame still pays before the close.
    if (houseAd.Advance(0.0)) Emit(AdEventType::RewardedVideoRewarded, REWARDED_PLACEMENT);
    // An interstitial with time left refuses to close and posts nothing. A rewarded video closed
    // early gets past this line and posts only its closed event, without a reward.
    if (!houseAd.Close()) return false;
    if (format == AdFormat::Interstitial) {
        Emit(AdEventType::InterstitialClosed);
    } else {
        Emit(AdEventType::RewardedVideoClosed);
        if (options.autoLoadRewardedVideo) StartLoad(rewardedVideo, AdEventType::RewardedVideoFailedToLoad);
    }
    return true;
}

void SimulatedAdNetwork::Pump(double unscaledDeltaSeconds) {
    double seconds = SimulatedLoad::SafeSeconds(unscaledDeltaSeconds);
    AdvanceLoad(interstitial, seconds, AdEventType::InterstitialLoaded,
                AdEventType::InterstitialFailedToLoad);
    AdvanceLoad(rewardedVideo, seconds, AdEventType::RewardedVideoLoaded,
                AdEventType::RewardedVideoFailedToLoad);
    // Advance reports the reward once per ad, so this call and the one in CloseHouseAd cannot both
    // pay for the same video.
    if (houseAd.Advance(seconds)) Emit(AdEventType::RewardedVideoRewarded, REWARDED_PLACEMENT);
    // Delivered last, so a handler that hears of a loaded ad already finds it ready to show.
    events.Deliver();
}

void SimulatedAdNetwork::AdvanceLoad(SimulatedLoad& load, double seconds, AdEventType loaded,
                                     AdEventType failure) {
    auto filled = load.Advance(seconds, options.simulation, options.draw);
    if (!filled) return;
    if (*filled) {
        Emit(loaded);
        return;
    }
    // The load is idle again by now, so the restart below begins a full new wait.
    Emit(failure, {}, SimulatedLoad::FailureMessage(options.simulation));
    // A network that fetches rewarded videos by itself keeps trying, one delay apart, while it can fill.
    bool canFill = options.simulation.enabled && options.simulation.fillRate > 0.0;
    // The address tells which of the two loads this is; interstitials are not retried. Without the
    // canFill test, a disabled simulation would answer and fail again on each Pump.
    if (&load == &rewardedVideo && options.autoLoadRewardedVideo && canFill) load.Start();
}

void SimulatedAdNetwork::Emit(AdEventType type, std::string placement, std::string message) {
    events.Post(AdEvent{type, std::move(placement), std::move(message)});
}

}  // namespace engine
