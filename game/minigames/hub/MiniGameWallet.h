#pragma once
// Every mini-game scene carries a bare wallet (no counter), so the end-of-game payout has a wallet to
// pay coins into.

#include "engine/scene/Scene.h"
#include "game/progression/Wallet.h"

namespace game {

// Adds the object "Wallet" with a wallet that has no counter, flying coins or display.
Wallet& AddMiniGameWallet(engine::Scene& scene);

}  // namespace game
