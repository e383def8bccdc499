#pragma once
// Marks a scene of the guided tour: while it lives the grown-up is shown whatever the saved stage and the
// touch gate keeps the pet's zones still. It also keeps the player's own coins aside while the tour plays
// on a balance of its own, so the tour's shop always fails first and then succeeds with exactly 0 left.

#include "engine/scene/Component.h"

namespace game {

class TourStage : public engine::Component {
  public:
    static TourStage* instance;

    // The balance the tour plays on, and its reward: the gift the tour makes is the player's to keep.
    static constexpr int TOUR_COINS = 100;
    static constexpr int TOUR_REWARD = 100;

    void Awake() override;
    void OnDestroy() override;

    // Puts the player's balance aside (once: a second entry keeps the first) and starts the tour's own.
    static void SetCoinsAside();
    // The tour ended: the player's balance comes back with the tour's reward.
    static void GiveCoinsBack();
    // A tour that was cut short (the game killed mid-tour): the player's balance comes back, no reward.
    static void RestoreInterruptedTour();

  private:
    int gateHold_ = 0;
};

}  // namespace game
