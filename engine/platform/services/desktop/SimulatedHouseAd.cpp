#include "engine/platform/services/desktop/SimulatedHouseAd.h"

#include <algorithm>

namespace engine {

void SimulatedHouseAd::Open(AdFormat format, double countdownSeconds) {
    state = HouseAdState{format, std::max(0.0, countdownSeconds), false, false};
    // A rewarded video may be closed early, like the real ones, but then pays nothing.
    state->canClose = format == AdFormat::RewardedVideo || state->secondsLeft <= 0.0;
}

bool SimulatedHouseAd::Advance(double seconds) {
    if (!state) return false;
    state->secondsLeft = std::max(0.0, state->secondsLeft - seconds);
    if (state->secondsLeft > 0.0) return false;
    state->canClose = true;
    if (state->format != AdFormat::RewardedVideo || state->rewardEarned) return false;
    state->rewardEarned = true;
    return true;
}

bool SimulatedHouseAd::Close() {
    if (!state || !state->canClose) return false;
    state.reset();
    return true;
}

}  // namespace engine
