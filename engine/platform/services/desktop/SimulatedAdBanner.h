#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/platform/services/desktop/SimulatedLoad.h"
#include "engine/services/AdEventChannel.h"
#include "engine/services/IAdBanner.h"
#include "engine/services/Settings.h"

namespace engine {

// A desktop stand-in banner: loads like the simulated networks and tells the renderer where to draw it.
class SimulatedAdBanner final : public IAdBanner {
  public:
    // draw is uniform in [0, 1); a seeded generator when empty.
    SimulatedAdBanner(Settings::AdSimulation simulation, std::function<double()> draw = {});

    void Create(const std::string& adUnitId, BannerPosition position) override;
    void Load() override;
    void Show() override;
    void Hide() override;
    void Destroy() override;
    bool Exists() const override { return banner.has_value(); }
    void SetEventHandler(AdEventHandler handler) override { events.SetHandler(std::move(handler)); }
    const BannerState* DrawnBanner() const override;
    void Pump(double unscaledDeltaSeconds) override;

  private:
    Settings::AdSimulation simulation;
    std::function<double()> draw;
    std::optional<BannerState> banner;
    SimulatedLoad load;
    AdEventChannel events;
};

}  // namespace engine
