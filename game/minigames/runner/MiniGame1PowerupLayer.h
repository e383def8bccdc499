#pragma once
// Power-ups drift in from the right at a random depth, one kind picked at random from the pool.
#include "game/minigames/runner/MiniGame1MovingLayer.h"

namespace game {

class MiniGame1PowerupLayer : public MiniGame1MovingLayer {
  public:
    float minDepth = -3.0f;
    float maxDepth = 3.0f;
    bool canSpawn = true;

    void SpawnElement(bool inMiddle) override;
    void EnableSpawning(bool newState) { canSpawn = newState; }
};

}  // namespace game
