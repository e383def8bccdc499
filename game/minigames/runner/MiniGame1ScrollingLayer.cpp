/*
 * Both copies take their x from one wrapped offset on the fixed step, so they cannot drift apart;
 * Start leaves the strip paused.
 */
#include "game/minigames/runner/MiniGame1ScrollingLayer.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace game {

void MiniGame1ScrollingLayer::Start() {
    speedMultiplier = 1.0f;
    paused = true;
    Place();
}

void MiniGame1ScrollingLayer::FixedUpdate() {
    if (paused) return;
    offset.x += startingSpeed * speedMultiplier * time().fixedDeltaTime;
    // Subtracting 1 keeps the overshoot, so 1.004 becomes 0.004 without a jump.
    if (offset.x > 1.0f) offset.x -= 1.0f;
    Place();
}

void MiniGame1ScrollingLayer::Place() {
    if (!mainRenderer || !mainRenderer->sprite) return;
    const float width = mainRenderer->sprite->size().x * mainRenderer->transform().localScale.x;
    mainRenderer->transform().localPosition.x = -offset.x * width;
    if (nextRenderer) nextRenderer->transform().localPosition.x = (1.0f - offset.x) * width;
}

}  // namespace game
