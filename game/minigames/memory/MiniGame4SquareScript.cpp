/*
 * Turns a press on the screen into a move on the board. Each square looks at new touches in its
 * own Update, casts a ray for them and passes a hit on itself through Touched to the game manager,
 * which decides what the move means and calls back to change the sprite.
 */
#include "game/minigames/memory/MiniGame4SquareScript.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/memory/MiniGame4GameManager.h"
#include "game/minigames/memory/MiniGame4SoundManager.h"

namespace game {

void MiniGame4SquareScript::Update() {
    const engine::Input& in = input();
    for (const engine::Touch& touch : in.touches())
        if (touch.phase == engine::TouchPhase::Began && !touch.beganOverUI && HitBy(touch.position)) {
            Touched();
            return;
        }
}

bool MiniGame4SquareScript::HitBy(engine::Vector2 screenPoint) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return false;
    engine::RaycastHit hit;
    if (!engine::Physics3D::Raycast(camera->ScreenPointToRay(screenPoint), hit)) return false;
    // Its own tag at its own place: the square under the finger, not a neighbour.
    return hit.gameObject() && hit.gameObject()->CompareTag(TAG) && hit.gameObject() == &gameObject();
}

// A found square is dropped before the sound. The sound does play for a press that the manager
// then ignores, as during the preview.
void MiniGame4SquareScript::Touched() {
    if (isDisplayed) return;
    if (MiniGame4SoundManager::instance)
        MiniGame4SoundManager::instance->OnPlaySound(MiniGame4SoundManager::instance->squareTouch);
    if (MiniGame4GameManager::instance) MiniGame4GameManager::instance->SquareTouched(*this);
}

void MiniGame4SquareScript::ShowSprite(const engine::SpritePtr& sprite) {
    if (view) view->sprite = sprite;
}

void MiniGame4SquareScript::ShowPicture() {
    // ImageId is the index: ImageId3 shows images[3], and a square still on Default looks face
    // down.
    ShowSprite(images[static_cast<size_t>(ImageId)]);
}

void MiniGame4SquareScript::ShowFaceDown() {
    ShowSprite(images[0]);
}

}  // namespace game
