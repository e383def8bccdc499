#pragma once
#include <optional>

#include "engine/services/HouseAdState.h"

namespace engine {

// The stand-in full-screen ad: a countdown, then a close button; a rewarded one pays when it runs out.
class SimulatedHouseAd {
  public:
    void Open(AdFormat format, double countdownSeconds);
    // Runs the countdown; true in the step where a rewarded video has been watched to its end.
    bool Advance(double seconds);
    // Ends the ad if its close button is offered; false otherwise.
    bool Close();
    const HouseAdState* State() const { return state ? &*state : nullptr; }

  private:
    std::optional<HouseAdState> state;
};

}  // namespace engine
