/*
 * Registers two operations by name that show and hide the cracked glass; both do nothing while
 * brokenGlass is null.
 */
#include "game/rooms/playground/Ball.h"

namespace game {

void Ball::Awake() {
    DefineOperation("brokeScreen", [this] { brokeScreen(); });
    DefineOperation("fixScreen", [this] { fixScreen(); });
}

void Ball::brokeScreen() {
    if (brokenGlass) brokenGlass->SetActive(true);
}

void Ball::fixScreen() {
    if (brokenGlass) brokenGlass->SetActive(false);
}

}  // namespace game
