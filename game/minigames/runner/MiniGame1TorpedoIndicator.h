#pragma once
// The warning at the right edge that shows where a torpedo will come from; it bobs gently.
#include "game/minigames/runner/MiniGame1Bobbing.h"

namespace game {

class MiniGame1TorpedoIndicator : public MiniGame1Bobbing {
  public:
    MiniGame1TorpedoIndicator() {
        speed = 8.0f;
        distance = 0.2f;
    }
};

}  // namespace game
