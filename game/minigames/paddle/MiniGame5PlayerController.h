#pragma once
// One paddle of the paddle-ball table: moved by a finger in its own half, or by the computer chasing the
// ball and heading home when the ball is in the other half.
#include "engine/core/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame5PlayerController : public engine::Component {
  public:
    enum class Entity { player = 0, bot = 1 };
    enum class PaddlePosition { bottom = 0, top = 1 };
    static constexpr int NO_TOUCH = -256;
    static constexpr float HALF_NEAR = 0.5f;  // the paddle keeps this far from the middle line
    static constexpr float HALF_FAR = 4.3f;   // and this far from the middle at most

    engine::Rigidbody2D* rigid = nullptr;
    engine::Vector3 startingPosition;
    Entity currentEntity = Entity::player;
    PaddlePosition paddlePosition = PaddlePosition::bottom;
    float IADifficultyMultiplier = 1.0f;
    float returningOffset = 0.5f;
    float paddleBaseSpeed = 30.0f;
    float paddleMaxAcceleration = 50.0f;
    bool AIreturning = false;
    bool grabbed = false;
    int currentTouchID = NO_TOUCH;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void PlayerMovePaddle();
    void AIMovePaddle();
    void MovePaddle(engine::Vector3 targetPosition, const engine::Touch& touchpoint);
    engine::Vector3 clampTargetY(engine::Vector3 targetPosition) const;
    bool checkIfInputInCorrectField(engine::Vector3 target) const;
    void Stop();
    void GoHome();

  private:
    bool Playing() const;
};

}  // namespace game
