#pragma once
// A wave that sweeps across the screen and breaks every obstacle it touches; at the end of its sweep
// the rest of the last group it broke goes too.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/minigames/runner/MiniGame1Progress.h"

namespace game {

class MiniGame1LevelGenerator;

class MiniGame1SonicBlast : public engine::Component {
  public:
    MiniGame1LevelGenerator* levelGenerator = nullptr;
    engine::Vector2 startPosition{-9.0f, 0.0f};
    engine::Vector2 endPosition{12.0f, 0.0f};
    float time = 1.2f;
    engine::GameObject* lastObstacle = nullptr;
    bool paused = false;

    void Activate();
    void Reset();
    void SetPauseState(bool state) { paused = state; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    bool sweeping() const { return sweep_.running; }

  private:
    void ClearGroup();
    MiniGame1Progress sweep_;
};

}  // namespace game
