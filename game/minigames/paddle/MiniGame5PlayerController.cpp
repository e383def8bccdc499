/*
 * Turns a target point into a paddle velocity. For a person the target is a finger's world
 * position, read in Update; for the computer it is the puck or the home position, chosen in
 * FixedUpdate. Both go through MovePaddle, which clamps the target to the paddle's half and sets a
 * speed proportional to the distance, so the paddle slows as it arrives. Nothing moves until
 * MiniGame5GameManager's status is game.
 */
#include "game/minigames/paddle/MiniGame5PlayerController.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/paddle/MiniGame5BallPhysics.h"
#include "game/minigames/paddle/MiniGame5GameManager.h"

namespace game {

using engine::Vector2;
using engine::Vector3;

void MiniGame5PlayerController::Start() {
    if (!rigid) rigid = gameObject().GetComponent<engine::Rigidbody2D>();
    // GoHome and the computer's retreat both return here, so it must be read while the paddle
    // still stands where the scene put it.
    startingPosition = transform().position();
}

bool MiniGame5PlayerController::Playing() const {
    auto* game = MiniGame5GameManager::instance;
    return game && game->matchStatus == MiniGame5GameManager::MatchStatus::game;
}

// Fingers are read every frame, so a lifted finger is never missed between two physics steps.
void MiniGame5PlayerController::Update() {
    if (currentEntity == Entity::player && Playing()) PlayerMovePaddle();
}

void MiniGame5PlayerController::FixedUpdate() {
    if (currentEntity == Entity::bot && Playing()) AIMovePaddle();
}

void MiniGame5PlayerController::PlayerMovePaddle() {
    engine::Camera* camera = engine::Camera::main();
    for (const engine::Touch& touch : input().touches()) {
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
            // Any lifted finger lets go of the paddle, whoever held it.
            currentTouchID = NO_TOUCH;
            grabbed = false;
            if (rigid) rigid->SetVelocity({0, 0});
            continue;
        }
        // A touch that started on a button must not drag the paddle as well.
        if (touch.beganOverUI || !camera) continue;
        const Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 10.0f});
        MovePaddle(world, touch);
    }
}

void MiniGame5PlayerController::AIMovePaddle() {
    auto* ball = MiniGame5BallPhysics::instance;
    if (!ball) return;
    const Vector3 at = ball->transform().position();
    Vector3 target;
    // The computer treats y below 0 as the opponent's half, so this fits a paddle at the top. A
    // puck exactly on the middle line is chased.
    if (at.y < 0) {
        target = startingPosition;
        AIreturning = true;
    } else {
        target = {at.x, at.y, startingPosition.z};
        AIreturning = false;
    }
    engine::Touch none;
    none.fingerId = 0;
    MovePaddle(target, none);
}

bool MiniGame5PlayerController::checkIfInputInCorrectField(Vector3 target) const {
    return paddlePosition == PaddlePosition::bottom ? target.y <= 0 : target.y >= 0;
}

Vector3 MiniGame5PlayerController::clampTargetY(Vector3 target) const {
    if (paddlePosition == PaddlePosition::top)
        target.y = std::clamp(target.y, HALF_NEAR, HALF_FAR);
    else
        target.y = std::clamp(target.y, -HALF_FAR, -HALF_NEAR);
    return target;
}

void MiniGame5PlayerController::MovePaddle(Vector3 target, const engine::Touch& touch) {
    // A finger must first touch the paddle's own half to take hold. Once held, it may cross the
    // middle and the paddle waits at the clamp: a finger at y 1 keeps the bottom paddle at -0.5.
    if (!checkIfInputInCorrectField(target) && !grabbed) return;
    if (currentEntity == Entity::player) {
        // In a two-player match both paddles see every touch; the stored id keeps a second finger
        // from taking over a held paddle.
        if (grabbed && touch.fingerId != currentTouchID) return;
        currentTouchID = touch.fingerId;
        grabbed = true;
    }
    target = clampTargetY(target);
    target.z = startingPosition.z;
    const Vector3 at = transform().position();
    Vector2 velocity{(target.x - at.x) * paddleBaseSpeed, (target.y - at.y) * paddleBaseSpeed};
    if (currentEntity == Entity::player) {
        const float length = std::hypot(velocity.x, velocity.y);
        // This caps the speed, despite the field's name: a finger 1 unit away gives 30, one 2
        // units away gives 60 and is cut to 50.
        if (length > paddleMaxAcceleration)
            velocity = {velocity.x / length * paddleMaxAcceleration,
                        velocity.y / length * paddleMaxAcceleration};
    } else {
        // On easy, a puck 2 units away gives 2 * 30 * 0.08 = 4.8; heading home over the same
        // distance gives half that, 2.4.
        const float factor = IADifficultyMultiplier * (AIreturning ? returningOffset : 1.0f);
        velocity = {velocity.x * factor, velocity.y * factor};
    }
    if (rigid) rigid->SetVelocity(velocity);
}

void MiniGame5PlayerController::Stop() {
    if (rigid) rigid->SetVelocity({0, 0});
}

void MiniGame5PlayerController::GoHome() {
    Stop();
    transform().SetPosition(startingPosition);
    // Forgetting the finger makes a player who is still pressing take hold again from their own
    // half.
    grabbed = false;
    currentTouchID = NO_TOUCH;
}

}  // namespace game
