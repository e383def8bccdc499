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
        return std::exchange(interstitialReady, false);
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
        return std::exchange(rewardedVideoReady, false);
    }
    void SetEventHandler(AdEventHandler handler) override { events.SetHandler(std::move(handler)); }
    const HouseAdState* HouseAd() const override { return nullptr; }
    bool CloseHouseAd() override { return false; }
    void Pump(double) override { events.Deliver(); }

    void SetInterstitialReady(bool ready) { interstitialReady = ready; }
    void SetRewardedVideoReady(bool ready) { rewardedVideoReady = ready; }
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
    mutable std::vector<AdCall> calls;  // queries are recorded too
    AdEventChannel events;
};

}  // namespace engine
