#pragma once
// Torpedoes come in groups: a warning shows at each torpedo's height for indicatorTime seconds, then
// the torpedo enters from the right at that height.
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/minigames/runner/MiniGame1MovingLayer.h"

namespace game {

class MiniGame1TorpedoLayer : public MiniGame1MovingLayer {
  public:
    engine::Transform* indicatorContainer = nullptr;
    float minPosY = -3.5f;
    float maxPosY = 3.5f;
    float indicatorTime = 1.5f;
    int minTorpedoes = 1;
    int maxTorpedoes = 2;
    std::vector<engine::GameObject*> activeIndicators;
    std::vector<engine::GameObject*> inactiveIndicators;
    bool canSpawn = true;

    void Start() override;
    void SpawnElement(bool inMiddle) override;
    void Reset() override;
    void Update() override;
    void EnableSpawning(bool newState) { canSpawn = newState; }
    void SpawnTorpedo(float yPos);

  private:
    struct Warning {
        engine::GameObject* indicator;
        float y;
        MiniGame1Progress progress;
    };
    std::vector<Warning> warnings_;
};

}  // namespace game
