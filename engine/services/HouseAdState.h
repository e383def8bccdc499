#pragma once
#include "engine/services/AdEvent.h"

namespace engine {

// A full-screen ad the game draws itself, as the overlay renderer and the close button see it.
struct HouseAdState {
    AdFormat format = AdFormat::Interstitial;
    double secondsLeft = 0.0;   // of the countdown shown on the overlay
    bool canClose = false;      // the close button is offered
    bool rewardEarned = false;  // a rewarded video has run to its end
};

}  // namespace engine
