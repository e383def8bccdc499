#pragma once
// An endless background strip: two copies of one picture side by side, slid by a texture offset that
// wraps at 1, so the strip never ends.
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame1ScrollingLayer : public engine::Component {
  public:
    engine::SpriteRenderer* mainRenderer = nullptr;  // the first copy; the second follows it
    engine::SpriteRenderer* nextRenderer = nullptr;
    float startingSpeed = 0.02f;  // picture widths per second at multiplier 1
    float speedMultiplier = 1.0f;
    bool paused = true;
    engine::Vector2 offset;

    void Start() override;
    void FixedUpdate() override;
    void SetPauseState(bool state) { paused = state; }

  private:
    void Place();
};

}  // namespace game
