/*
 * Turns touches into steering and button presses. Update stores each touch's world position in
 * inputPos and then passes its phase to Began, Moved or Ended, which work from that shared field.
 * Began decides whether the touch presses a world button or sends the player up, and a pressed
 * button is remembered in button until Release lifts it. The first touch off the interface does
 * neither: it only clears isFirstTouch when it ends.
 */
#include "game/minigames/runner/MiniGame1InputManager.h"

#include "engine/core/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/minigames/runner/MiniGame1PlayerManager.h"
#include "game/minigames/runner/MiniGame1Tags.h"

namespace game {

void MiniGame1InputManager::Update() {
    engine::Camera* camera = engine::Camera::main();
    for (const engine::Touch& touch : input().touches()) {
        if (camera) {
            const engine::Vector3 world =
                camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0.0f});
            inputPos = {world.x, world.y, 0.0f};
        }
        // A finger on the interface (pause, power-up buttons) steers nothing.
        if (touch.beganOverUI) continue;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                Began();
                break;
            case engine::TouchPhase::Moved:
                Moved();
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                Ended();
                break;
            case engine::TouchPhase::Stationary:
                break;
        }
    }
}

void MiniGame1InputManager::Began() {
    if (isFirstTouch) return;
    hit = engine::Physics2D::OverlapPoint({inputPos.x, inputPos.y}, mask);
    if (hit) {
        if (hit->gameObject().CompareTag(MiniGame1Tags::BUTTON)) {
            button = &hit->gameObject();
            button->transform().Translate({0.0f, -BUTTON_TRAVEL, 0.0f});
        }
        // Whatever collider lies under the finger keeps the touch from steering, with or without
        // the button tag.
        return;
    }
    if (playerManager && !playerManager->Wrecked()) playerManager->playerStatus = PlayerStatus::MovinUp;
}

void MiniGame1InputManager::Moved() {
    hit = engine::Physics2D::OverlapPoint({inputPos.x, inputPos.y}, mask);
    // The button comes up once the finger is over no collider in mask; sliding onto another
    // collider keeps it down.
    if (!hit && button) Release();
}

void MiniGame1InputManager::Ended() {
    if (isFirstTouch) {
        isFirstTouch = false;
        return;
    }
    if (button) {
        Release();
        return;
    }
    if (!playerManager || playerManager->Wrecked()) return;
    PlayerStatus& status = playerManager->playerStatus;
    if (status == PlayerStatus::MovinUp)
        status = PlayerStatus::MovingDown;
    else
        status = PlayerStatus::MovinUp;
}

// Needs a pressed button, which both callers check first. The move cancels the one made in Began
// (-0.05, then +0.05), and clearing the pointer keeps it from being applied twice.
void MiniGame1InputManager::Release() {
    button->transform().Translate({0.0f, BUTTON_TRAVEL, 0.0f});
    button = nullptr;
}

}  // namespace game
