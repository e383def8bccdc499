#pragma once
#include <cmath>
#include <functional>
#include <optional>

#include "engine/services/Settings.h"

namespace engine {

// One simulated ad request: answers after the configured delay, filled with the configured chance.
class SimulatedLoad {
  public:
    void Start();
    // Drops the request or the ready ad (shown, destroyed or replaced).
    void Reset() { phase = Phase::Idle; }
    bool IsLoading() const { return phase == Phase::Loading; }
    bool IsReady() const { return phase == Phase::Ready; }

    // Advances the wait; returns whether the ad was filled in the step where the answer comes, else nothing.
    // A disabled simulation answers "not filled" at once.
    std::optional<bool> Advance(double seconds, const Settings::AdSimulation& simulation,
                                const std::function<double()>& draw);

    // Why a load came back empty, for the failure event.
    static const char* FailureMessage(const Settings::AdSimulation& simulation) {
        return simulation.enabled ? "no fill" : "ads are switched off";
    }
    // A uniform draw in [0, 1) from a generator seeded once.
    static std::function<double()> SeededDraw();
    // A frame time fit for the countdowns: negative or non-finite steps count as none.
    static double SafeSeconds(double seconds) {
        return std::isfinite(seconds) && seconds > 0.0 ? seconds : 0.0;
    }

  private:
    enum class Phase { Idle, Loading, Ready };
    Phase phase = Phase::Idle;
    double waited = 0.0;
};

}  // namespace engine
