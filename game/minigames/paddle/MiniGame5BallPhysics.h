#pragma once
// The paddle-ball puck (single instance): a speed limit, a nudge when it crawls, a kick away from a
// paddle, and the goals: pulled in on entering one, a point when it leaves through the back.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame5BallPhysics : public engine::Component {
  public:
    static MiniGame5BallPhysics* instance;
    static constexpr float MAX_SPEED = 15.0f;
    static constexpr float MIN_SPEED = 2.0f;
    static constexpr float PADDLE_KICK = 50.0f;
    static constexpr float GOAL_PULL_SPEED = 6.0f;  // how fast a ball in a goal mouth rolls on through it

    engine::Rigidbody2D* rigid = nullptr;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void SetBallAtPosition(engine::Vector3 position);
    void GetSucked(engine::Transform& suckTransform);
    void Die();
    void Stop();
};

}  // namespace game
