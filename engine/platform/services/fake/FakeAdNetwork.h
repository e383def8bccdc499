#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/AdEventChannel.h"
#include "engine/services/IAdNetwork.h"

namespace engine {

enum class AdCallKind {
    Initialize,
    LoadInterstitial,
    IsInterstitialReady,
    ShowInterstitial,
    DestroyInterstitial,
    LoadRewardedVideo,
    IsRewardedVideoReady,
    ShowRewardedVideo,
};

struct AdCall {
    AdCallKind kind = AdCallKind::Initialize;
    std::string argument;  // the key or ad unit, where the call takes one
    bool operator==(const AdCall&) const = default;
};

// An ad network scripted by a test: readiness is set by hand, events are posted from any thread.
class FakeAdNetwork final : public IAdNetwork {
  public:
    void Initialize(const std::string& applicationKey) override {
        Record(AdCallKind::Initialize, applicationKey);
    }
    void LoadInterstitial(const std::string& adUnitId) override {
        Record(AdCallKind::LoadInterstitial, adUnitId);
    }
    bool IsInterstitialReady() const override {
        Record(AdCallKind::IsInterstitialReady);
        return interstitialReady;
    }
    // Shows (and uses up) the ready interstitial; the test posts the closed event itself.
    bool ShowInterstitial() override {
        Record(AdCallKind::ShowInterstitial);
        const bool shown = std::exchange(interstitialReady, false);
        interstitialShowing = interstitialShowing || shown;
        return shown;
    }
    void DestroyInterstitial() override {
        Record(AdCallKind::DestroyInterstitial);
        interstitialReady = false;
    }
    void LoadRewardedVideo(const std::string& adUnitId) override {
        Record(AdCallKind::LoadRewardedVideo, adUnitId);
    }
    bool IsRewardedVideoReady() const override {
        Record(AdCallKind::IsRewardedVideoReady);
        return rewardedVideoReady;
    }
    bool ShowRewardedVideo() override {
        Record(AdCallKind::ShowRewardedVideo);
        const bool shown = std::exchange(rewardedVideoReady, false);
        rewardedVideoShowing = rewardedVideoShowing || shown;
        return shown;
    }
    void SetEventHandler(AdEventHandler handler) override { events.SetHandler(std::move(handler)); }
    const HouseAdState* HouseAd() const override { return nullptr; }
    bool CloseHouseAd() override { return false; }
    void Pump(double) override { events.Deliver(); }

    void SetInterstitialReady(bool ready) { interstitialReady = ready; }
    void SetRewardedVideoReady(bool ready) { rewardedVideoReady = ready; }
    // Readiness and the ad on screen (shown, not yet closed by the test), without recording a query.
    bool IsReady(AdFormat format) const {
        return format == AdFormat::Interstitial ? interstitialReady : rewardedVideoReady;
    }
    bool IsShowing(AdFormat format) const {
        return format == AdFormat::Interstitial ? interstitialShowing : rewardedVideoShowing;
    }
    // The test closed the ad on screen (it posts the closed event itself).
    void EndShowing(AdFormat format) {
        (format == AdFormat::Interstitial ? interstitialShowing : rewardedVideoShowing) = false;
    }
    // Queues an event as the network would send it; safe from any thread, delivered on Pump.
    void Post(AdEvent event) { events.Post(std::move(event)); }

    const std::vector<AdCall>& Calls() const { return calls; }
    std::size_t Count(AdCallKind kind) const {
        return static_cast<std::size_t>(std::count_if(
            calls.begin(), calls.end(), [kind](const AdCall& call) { return call.kind == kind; }));
    }
    void ClearCalls() { calls.clear(); }

  private:
    void Record(AdCallKind kind, std::string argument = {}) const {
        calls.push_back({kind, std::move(argument)});
    }

    bool interstitialReady = false;
    bool rewardedVideoReady = false;
    bool interstitialShowing = false;
    bool rewardedVideoShowing = false;
    mutable std::vector<AdCall> calls;  // queries are recorded too
    AdEventChannel events;
};

}  // namespace engine
