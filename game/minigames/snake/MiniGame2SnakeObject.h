#pragma once
// A body segment (or the tail): retraces the path of the object in front of it a few frames later.

#include <deque>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class MiniGame2SnakeObject : public engine::Component {
  public:
    engine::GameObject* targetObj = nullptr;  // the head or the segment in front
    std::deque<engine::Vector3> positions;    // the target's recorded positions, oldest first
    std::deque<engine::Vector3> rotations;    // and its Euler angles
    float skipFrames = -1.0f;                 // frames still held still after growing

    void Start() override;
    void Update() override;
    // Fills the queues so the segment slides onto its target's path.
    void SetInitPos();
    // Holds the segment where it is for one delay, so a new segment fits in front of it.
    void StopTail();

    // How many frames a segment lags behind the one in front, at the head's speed.
    static int DelayFrames(float snakeSpeed);

  private:
    void FillStill();
    static float Speed();
};

}  // namespace game
