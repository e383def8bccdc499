/*
 * Lets a test see what was asked of a banner and play the network's side itself. Each command is
 * appended to one list in call order and updates two flags, while load results come only from
 * events the test posts, which the handler receives on Pump.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/services/AdEventChannel.h"
#include "engine/services/IAdBanner.h"

namespace engine {

enum class BannerCallKind { Create, Load, Show, Hide, Destroy };

struct BannerCall {
    BannerCallKind kind = BannerCallKind::Create;
    std::string adUnitId;  // for Create
    // Calls other than Create keep the defaults here, so a test can compare against an entry that
    // names just the kind.
    BannerPosition position = BannerPosition::Bottom;
    bool operator==(const BannerCall&) const = default;
};

// A banner that records its calls and tracks visibility; it never draws anything.
class FakeAdBanner final : public IAdBanner {
  public:
    void Create(const std::string& adUnitId, BannerPosition position) override {
        calls.push_back({BannerCallKind::Create, adUnitId, position});
        exists = true;
        // Visible from creation on, without waiting for a load or a Show.
        visible = true;
    }
    // Changes no flag and posts no event: the test decides whether the load succeeds.
    void Load() override { calls.push_back({BannerCallKind::Load}); }
    void Show() override {
        calls.push_back({BannerCallKind::Show});
        // A Show before Create or after Destroy is recorded but leaves the banner invisible.
        visible = exists;
    }
    void Hide() override {
        calls.push_back({BannerCallKind::Hide});
        visible = false;
    }
    void Destroy() override {
        calls.push_back({BannerCallKind::Destroy});
        exists = false;
        visible = false;
    }
    bool Exists() const override { return exists; }
    void SetEventHandler(AdEventHandler handler) override { events.SetHandler(std::move(handler)); }
    const BannerState* DrawnBanner() const override { return nullptr; }
    void Pump(double) override { events.Deliver(); }

    bool IsVisible() const { return visible; }
    // Queues a loaded or failed event; safe from any thread, delivered on Pump.
    void Post(AdEvent event) { events.Post(std::move(event)); }
    const std::vector<BannerCall>& Calls() const { return calls; }

  private:
    bool exists = false;
    bool visible = false;
    std::vector<BannerCall> calls;
    AdEventChannel events;
};

}  // namespace engine
