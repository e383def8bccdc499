#pragma once
// Makes its object bob up and down around the height it had when it was enabled.
#include "engine/scene/Component.h"

namespace game {

class MiniGame1Bobbing : public engine::Component {
  public:
    float speed = 5.0f;
    float distance = 1.0f;
    float offset = 0.0f;
    float originalPos = 0.0f;
    float nextPos = 0.0f;
    bool paused = true;

    void OnEnable() override;
    void FixedUpdate() override;
};

}  // namespace game
