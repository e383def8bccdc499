/*
 * Plays a banner's life without a network: Load starts a wait, Pump advances it by the frame time,
 * and the answer sets the loaded flag and posts the matching event. The banner is offered for
 * drawing only while it exists, is loaded and is visible. Events are delivered at the end of Pump,
 * after the state they report has changed.
 */
#include "engine/platform/services/desktop/SimulatedAdBanner.h"

#include <utility>

namespace engine {

SimulatedAdBanner::SimulatedAdBanner(Settings::AdSimulation simulation, std::function<double()> draw)
    : simulation(simulation), draw(draw ? std::move(draw) : SimulatedLoad::SeededDraw()) {}

void SimulatedAdBanner::Create(const std::string&, BannerPosition position) {
    banner = BannerState{position, false, true};
    // A load still running for the previous banner would otherwise fill the new one.
    load.Reset();
}

void SimulatedAdBanner::Load() {
    if (banner) load.Start();
}

void SimulatedAdBanner::Show() {
    if (banner) banner->visible = true;
}

void SimulatedAdBanner::Hide() {
    if (banner) banner->visible = false;
}

void SimulatedAdBanner::Destroy() {
    banner.reset();
    load.Reset();
}

const BannerState* SimulatedAdBanner::DrawnBanner() const {
    return banner && banner->loaded && banner->visible ? &*banner : nullptr;
}

void SimulatedAdBanner::Pump(double unscaledDeltaSeconds) {
    auto filled = load.Advance(SimulatedLoad::SafeSeconds(unscaledDeltaSeconds), simulation, draw);
    if (filled && banner) {
        // A failed reload clears the flag too, so a banner that was being drawn disappears.
        banner->loaded = *filled;
        if (*filled) {
            events.Post({AdEventType::BannerLoaded});
        } else {
            events.Post({AdEventType::BannerFailedToLoad, {}, SimulatedLoad::FailureMessage(simulation)});
        }
    }
    events.Deliver();
}

}  // namespace engine
