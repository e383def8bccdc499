/*
 * Swaps the player's saved coin balance for the tour's own and puts it back later; the presence of
 * the set-aside key is the only record that a swap is open. The component itself does no coin
 * work: it just holds the touch gate from Awake to OnDestroy.
 */
#include "game/frame/TourStage.h"

#include <algorithm>
#include <limits>

#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/TouchGate.h"

namespace game {

using engine::Prefs;

TourStage* TourStage::instance = nullptr;

namespace {

// The balance put aside plus what comes with it, never wrapping round.
void Restore(int extra) {
    // Without the key no swap is open, so a repeated restore adds no second reward.
    if (!Prefs::HasKey(Constants::TOUR_COINS_ASIDE)) return;
    const long long aside = std::max(0, Prefs::GetInt(Constants::TOUR_COINS_ASIDE));
    // For example 2147483600 aside plus 100 stops at 2147483647.
    const long long total = std::min<long long>(aside + extra, std::numeric_limits<int>::max());
    Prefs::SetInt(Constants::COINS, static_cast<int>(total));
    Prefs::DeleteKey(Constants::TOUR_COINS_ASIDE);
    Prefs::Save();
}

}  // namespace

void TourStage::Awake() {
    BindInstance(instance);
    gateHold_ = TouchGate::Take(TouchGate::Hold::Tour, [] { return true; });
}

void TourStage::OnDestroy() {
    TouchGate::Release(gateHold_);
}

void TourStage::SetCoinsAside() {
    if (!Prefs::HasKey(Constants::TOUR_COINS_ASIDE))
        Prefs::SetInt(Constants::TOUR_COINS_ASIDE, std::max(0, Prefs::GetInt(Constants::COINS)));
    Prefs::SetInt(Constants::COINS, TOUR_COINS);
    Prefs::Save();
}

void TourStage::GiveCoinsBack() {
    Restore(TOUR_REWARD);
}

void TourStage::RestoreInterruptedTour() {
    Restore(0);
}

}  // namespace game
