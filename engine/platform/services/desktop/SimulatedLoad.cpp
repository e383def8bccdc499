/*
 * Models one ad request as a state machine: Start begins a wait, Advance adds frame time to it,
 * and when the delay is over a single draw decides between ready and idle.
 */
#include "engine/platform/services/desktop/SimulatedLoad.h"

#include <memory>
#include <random>

namespace engine {

std::function<double()> SimulatedLoad::SeededDraw() {
    // Copies of the returned function share this generator, so they continue one sequence instead
    // of each repeating it.
    auto generator = std::make_shared<std::mt19937>(std::random_device{}());
    return [generator] { return std::uniform_real_distribution<double>(0.0, 1.0)(*generator); };
}

// Restarts from any phase, so loading again gives up an ad that was ready.
void SimulatedLoad::Start() {
    phase = Phase::Loading;
    waited = 0.0;
}

std::optional<bool> SimulatedLoad::Advance(double seconds, const Settings::AdSimulation& simulation,
                                           const std::function<double()>& draw) {
    if (phase != Phase::Loading) return std::nullopt;
    waited += seconds;
    // With a delay of 1.0 and steps of 0.4, waited goes 0.4, 0.8, 1.2 and the third step answers.
    if (simulation.enabled && waited < simulation.loadDelaySeconds) return std::nullopt;
    // draw() lies in [0, 1), so a fill rate of 0 never fills and 1 always does.
    bool filled = simulation.enabled && draw() < simulation.fillRate;
    phase = filled ? Phase::Ready : Phase::Idle;
    return filled;
}

}  // namespace engine
