/*
 * Keeps the puck's speed in range every frame and turns its contacts into kicks, goal pulls and
 * points. Touching a trigger tagged "Goal" steers the puck through the mouth, and leaving that
 * trigger on the far side ends in Die, which tells MiniGame5GameManager which side scored. The
 * game manager in turn places the puck through SetBallAtPosition, so a serve begins from rest.
 */
#include "game/minigames/paddle/MiniGame5BallPhysics.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/paddle/MiniGame5GameManager.h"
#include "game/minigames/paddle/MiniGame5SoundManager.h"

namespace game {

using engine::Vector2;

MiniGame5BallPhysics* MiniGame5BallPhysics::instance = nullptr;

void MiniGame5BallPhysics::Awake() {
    BindInstance(instance);
    if (!rigid) rigid = gameObject().GetComponent<engine::Rigidbody2D>();
}

void MiniGame5BallPhysics::Update() {
    if (!rigid) return;
    Vector2 v = rigid->velocity();
    const float speed = std::hypot(v.x, v.y);
    // Speeds from 2 to 15 pass unchanged. A puck at 20 is scaled to 15 in the same direction,
    // while one at 0.6 doubles each frame, to 1.2 and then 2.4.
    if (speed > MAX_SPEED)
        v = {v.x / speed * MAX_SPEED, v.y / speed * MAX_SPEED};
    else if (speed < MIN_SPEED)
        v = {v.x * 2, v.y * 2};  // a ball at rest stays at rest
    rigid->SetVelocity(v);
}

void MiniGame5BallPhysics::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (auto* sound = MiniGame5SoundManager::instance) sound->Play(sound->ball);
    if (!rigid || !collision.gameObject || !collision.gameObject->CompareTag("Player") ||
        collision.contacts.empty())
        return;
    const Vector2 at = rigid->position();
    const Vector2 contact = collision.contacts.front().point;
    // The vector from contact to centre points away from the paddle, and its length scales the
    // force: a puck of radius 0.32 gets about 0.32 * 50 = 16.
    rigid->AddForce({(at.x - contact.x) * PADDLE_KICK, (at.y - contact.y) * PADDLE_KICK});
}

void MiniGame5BallPhysics::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Goal")) GetSucked(other.transform());
}

void MiniGame5BallPhysics::OnTriggerStay2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Goal")) GetSucked(other.transform());
}

void MiniGame5BallPhysics::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Goal") || !rigid) return;
    // Only a ball that went on through the goal counts, not one knocked back out of its mouth.
    const float goalY = other.transform().position().y;
    // With goals centred at y 5.3 and -5.3, a puck leaving at 6.1 scores and one leaving at 4.5
    // does not.
    if (std::abs(rigid->position().y) > std::abs(goalY)) Die();
}

void MiniGame5BallPhysics::GetSucked(engine::Transform& goal) {
    if (!rigid) return;
    // Towards the goal's centre and on out through its back.
    const Vector2 at = rigid->position();
    const float goalY = goal.position().y;
    // A goal at 5.3 gives an aim at 7.3 and one at -5.3 gives -7.3, so the puck does not settle at
    // the centre.
    const Vector2 aim{goal.position().x, goalY + (goalY > 0 ? 2.0f : -2.0f)};
    const Vector2 d{aim.x - at.x, aim.y - at.y};
    // The floor keeps the division below from dividing by zero when the puck is exactly on the aim
    // point.
    const float length = std::max(std::hypot(d.x, d.y), 0.001f);
    rigid->SetVelocity({d.x / length * GOAL_PULL_SPEED, d.y / length * GOAL_PULL_SPEED});
}

void MiniGame5BallPhysics::Die() {
    auto* game = MiniGame5GameManager::instance;
    // The first point sets the status to waiting, so another exit before the next serve scores
    // nothing.
    if (!game || game->matchStatus != MiniGame5GameManager::MatchStatus::game) return;
    if (transform().position().y > 0)
        game->BottomWin();
    else
        game->TopWin();
}

void MiniGame5BallPhysics::Stop() {
    if (rigid) {
        rigid->SetVelocity({0, 0});
        rigid->SetAngularVelocity(0);
    }
}

void MiniGame5BallPhysics::SetBallAtPosition(engine::Vector3 position) {
    // Without this the puck would carry its old speed and spin away from the new spot.
    Stop();
    transform().SetPosition(position);
}

}  // namespace game
