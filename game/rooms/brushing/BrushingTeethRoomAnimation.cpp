#include "game/rooms/brushing/BrushingTeethRoomAnimation.h"

namespace game {

void BrushingTeethRoomAnimation::Awake() {
    // The clip's events call these by name.
    DefineOperation("ActivatePaste", [this] { ActivatePaste(); });
    DefineOperation("DeactivatePaste", [this] { DeactivatePaste(); });
    if (particleSystemToothPaste) particleSystemToothPaste->Stop(true);
}

void BrushingTeethRoomAnimation::ActivatePaste() {
    if (particleSystemToothPaste) particleSystemToothPaste->Play();
}

void BrushingTeethRoomAnimation::DeactivatePaste() {
    if (particleSystemToothPaste) particleSystemToothPaste->Stop();
}

}  // namespace game
