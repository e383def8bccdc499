/*
 * Makes a body part retrace the path of the part in front of it with a fixed lag in frames. Two
 * queues of equal length hold the target's recorded positions and angles; each Update adds the
 * newest at the back and applies the oldest at the front, so the queue length is the lag.
 * SetInitPos fills the queues at the start, and StopTail refills them when the snake grows.
 */
#include "game/minigames/snake/MiniGame2SnakeObject.h"

#include <cmath>

#include "game/minigames/snake/MiniGame2GameManager.h"
#include "game/minigames/snake/MiniGame2Player.h"

namespace game {

namespace {
// The head covers its own length in this many frames, times the speed: the spacing of the body.
constexpr float SPACING_FACTOR = 3.6f;
constexpr int MAX_DELAY_FRAMES = 120;  // a stopped head must not make an endless queue
}  // namespace

float MiniGame2SnakeObject::Speed() {
    return MiniGame2Player::instance ? MiniGame2Player::instance->snakeSpeed : 0.0f;
}

// At the normal speed 0.045 this is 1 / 0.162 = 6.17, so 6 frames; at 0.002 it would be 138 and is
// capped at 120. A speed of zero returns early, before the division.
int MiniGame2SnakeObject::DelayFrames(float snakeSpeed) {
    if (snakeSpeed <= 0) return 0;
    const float frames = std::floor(1.0f / (snakeSpeed * SPACING_FACTOR));
    return frames > MAX_DELAY_FRAMES ? MAX_DELAY_FRAMES : static_cast<int>(frames);
}

void MiniGame2SnakeObject::Start() {
    SetInitPos();
}

void MiniGame2SnakeObject::SetInitPos() {
    positions.clear();
    rotations.clear();
    if (!targetObj) return;
    const float speed = Speed();
    const int n = DelayFrames(speed);
    const engine::Vector3 ownPosition = transform().position();
    const engine::Vector3 ownAngles = transform().localEulerAngles;
    const engine::Vector3 target = targetObj->transform().position();
    // Only the turn around z is taken from the target; x and y stay the segment's own.
    const engine::Vector3 targetAngles{ownAngles.x, ownAngles.y, targetObj->transform().localEulerAngles.z};
    for (int i = 1; i <= n; ++i) {
        // Rounding the frame count down keeps t within 1: with 6 frames it runs from 0.162 to
        // 0.972, just short of the target.
        const float t = speed * SPACING_FACTOR * static_cast<float>(i);
        positions.push_back(engine::Vector3::Lerp(ownPosition, target, t));
        rotations.push_back(engine::Vector3::Lerp(ownAngles, targetAngles, t));
    }
}

void MiniGame2SnakeObject::FillStill() {
    positions.assign(static_cast<size_t>(DelayFrames(Speed())), transform().position());
    // Sized from positions, because Update pops both queues together and they must never differ in
    // length.
    rotations.assign(positions.size(), transform().localEulerAngles);
}

void MiniGame2SnakeObject::StopTail() {
    FillStill();
    const float speed = Speed();
    // Not rounded here: 6.17 counts down past zero in 7 updates.
    skipFrames = speed > 0 ? 1.0f / (speed * SPACING_FACTOR) : 0.0f;
}

void MiniGame2SnakeObject::Update() {
    if (skipFrames > 0) {
        skipFrames -= 1.0f;
        // Refilled with the segment's own pose, so the full lag is in place once the wait is over.
        FillStill();
        return;
    }
    // While the game is not running the queues stay untouched, which preserves the spacing.
    if (!targetObj || !MiniGame2GameManager::instance || !MiniGame2GameManager::instance->isGameRunning)
        return;
    const engine::Vector3 angles = transform().localEulerAngles;
    // Adding before taking keeps the length constant, and front() is valid even if the queue was
    // empty.
    positions.push_back(targetObj->transform().position());
    rotations.push_back({angles.x, angles.y, targetObj->transform().localEulerAngles.z});
    transform().SetPosition(positions.front());
    transform().localEulerAngles = rotations.front();
    positions.pop_front();
    rotations.pop_front();
}

}  // namespace game
