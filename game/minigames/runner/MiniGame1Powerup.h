#pragma once
// A power-up in the water: it bobs as it drifts towards the submarine.
#include "game/minigames/runner/MiniGame1Bobbing.h"

namespace game {

class MiniGame1Powerup : public MiniGame1Bobbing {
  public:
    MiniGame1Powerup() {
        speed = 3.0f;
        distance = 0.5f;
    }
};

}  // namespace game
