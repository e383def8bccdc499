/*
 * Drives the speed of the runner's world and shares it with the layers. Update grows the
 * multiplier, adds to the distance and reports it to the screens and missions, while LateUpdate
 * moves the multiplier along a ramp when one is running. StopGeneration and ContinueGeneration are
 * a pair, as are StartExtraSpeed and EndExtraSpeed: the first call of each stores the multiplier
 * in lastSpeedMultiplier and the second goes back to it.
 */
#include "game/minigames/runner/MiniGame1LevelGenerator.h"

#include <algorithm>
#include <limits>

#include "engine/core/Time.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1ParticleLayer.h"
#include "game/minigames/runner/MiniGame1PowerupLayer.h"
#include "game/minigames/runner/MiniGame1ScrollingLayer.h"
#include "game/minigames/runner/MiniGame1TorpedoLayer.h"

namespace game {

void MiniGame1LevelGenerator::Update() {
    if (paused) return;
    const float delta = time().deltaTime;
    if (canModifySpeed) {
        // Growth is linear: at the default rate of 0.008 a second, a multiplier of 1 reaches 1.48
        // after 60 seconds.
        speedMultiplier += speedIncreaseRate * delta;
        // These two layers get the multiplier here only while it may grow, so a stopping ramp
        // slows the other layers but leaves their value alone.
        if (torpedoLayer) torpedoLayer->speedMultiplier = speedMultiplier;
        if (powerupLayer) powerupLayer->speedMultiplier = speedMultiplier;
    }
    distance += speedMultiplier * METRES_PER_SECOND * delta;
    for (auto* layer : movingLayers) layer->speedMultiplier = speedMultiplier;
    for (auto* layer : scrollingLayers) layer->speedMultiplier = speedMultiplier;
    if (particleLayer) particleLayer->speedMultiplier = speedMultiplier;
    if (guiManager) guiManager->UpdateDistance(CurrentDistance());
    if (missionManager) missionManager->DistanceEvent(CurrentDistance());
}

// Timed routines run after the frame's updates, so a running ramp has the last word on the multiplier.
void MiniGame1LevelGenerator::LateUpdate() {
    if (!ramp_.running) return;
    if (ramp_.Pass(time().deltaTime, rampRate_, paused)) {
        // The exact comparison works because StopGeneration passes a literal zero. The crash is
        // thus reported when the world has come to rest, with the full distance including the
        // slowdown.
        if (rampTo_ == 0.0f && missionManager) missionManager->CrashEvent(CurrentDistance());
        return;
    }
    // Linear from start to target: from 1.6 to 0 at progress 0.25 gives 1.2. The clamp keeps a
    // progress beyond 1 from overshooting the target.
    if (!paused) speedMultiplier = rampFrom_ + (rampTo_ - rampFrom_) * std::min(ramp_.progress, 1.0f);
}

void MiniGame1LevelGenerator::ChangeScrollingMultiplier(float newValue, float time) {
    rampFrom_ = speedMultiplier;
    rampTo_ = newValue;
    // The rate is progress per second, so 2 seconds give 0.5. A time of zero or less gives an
    // infinite rate instead of a division by zero.
    rampRate_ = time > 0.0f ? 1.0f / time : std::numeric_limits<float>::infinity();
    ramp_.Start();
}

void MiniGame1LevelGenerator::StartToGenerate() {
    paused = false;
    canModifySpeed = true;
    for (auto* layer : movingLayers) layer->StartGenerating();
    for (auto* layer : scrollingLayers) layer->SetPauseState(false);
    if (torpedoLayer) torpedoLayer->StartGenerating();
    if (powerupLayer) powerupLayer->StartGenerating();
    if (particleLayer) particleLayer->SetPauseState(false);
}

void MiniGame1LevelGenerator::StopGeneration(float time) {
    canModifySpeed = false;
    // Must be stored before the ramp lowers the multiplier, as ContinueGeneration climbs back to
    // this value.
    lastSpeedMultiplier = speedMultiplier;
    if (torpedoLayer) torpedoLayer->EnableSpawning(false);
    if (powerupLayer) powerupLayer->EnableSpawning(false);
    ChangeScrollingMultiplier(0.0f, time);
}

void MiniGame1LevelGenerator::ContinueGeneration() {
    if (torpedoLayer) torpedoLayer->EnableSpawning(true);
    if (powerupLayer) powerupLayer->EnableSpawning(true);
    ChangeScrollingMultiplier(lastSpeedMultiplier, CONTINUE_TIME);
}

void MiniGame1LevelGenerator::SetPauseState(bool state) {
    paused = state;
    for (auto* layer : movingLayers) layer->SetPauseState(state);
    for (auto* layer : scrollingLayers) layer->SetPauseState(state);
    if (torpedoLayer) torpedoLayer->SetPauseState(state);
    if (powerupLayer) powerupLayer->SetPauseState(state);
    if (particleLayer) particleLayer->SetPauseState(state);
}

void MiniGame1LevelGenerator::Reset() {
    paused = true;
    canModifySpeed = false;
    speedMultiplier = 1.0f;
    distance = 0.0f;
    // A ramp left running would overwrite the multiplier just set to 1.
    ramp_.Stop();
    for (auto* layer : movingLayers) layer->Reset();
    for (auto* layer : scrollingLayers) layer->SetPauseState(true);
    if (torpedoLayer) {
        // Undoes the spawning stop of StopGeneration, which would otherwise carry over into the
        // next run.
        torpedoLayer->EnableSpawning(true);
        torpedoLayer->Reset();
    }
    if (powerupLayer) {
        powerupLayer->EnableSpawning(true);
        powerupLayer->Reset();
    }
    if (particleLayer) particleLayer->Reset();
}

void MiniGame1LevelGenerator::StartExtraSpeed(float newSpeed) {
    canModifySpeed = false;
    lastSpeedMultiplier = speedMultiplier;
    speedMultiplier = newSpeed;
    if (torpedoLayer) torpedoLayer->speedMultiplier = newSpeed;
    if (powerupLayer) powerupLayer->speedMultiplier = newSpeed;
}

void MiniGame1LevelGenerator::EndExtraSpeed() {
    // With growth allowed again, the next unpaused Update also hands the restored multiplier to
    // the torpedo and powerup layers.
    canModifySpeed = true;
    speedMultiplier = lastSpeedMultiplier;
}

void MiniGame1LevelGenerator::AddExplosionParticle(engine::Vector2 contactPoint) {
    if (particleLayer) particleLayer->AddExplosion(contactPoint);
}

}  // namespace game
