/*
 * Scales a foam patch's picture in or out whenever its state flips, and lets the sponge's touch
 * also mark the shower's soap as not clear.
 */
#include "game/rooms/bathroom/Paste.h"

#include "engine/motion/Tween.h"
#include "engine/scene/GameObject.h"
#include "game/rooms/bathroom/ShowerTouchFollower.h"

namespace game {

namespace {
constexpr engine::Vector3 FULL{1, 1, 1};
constexpr engine::Vector3 GONE{0, 0, 1};
}  // namespace

void Paste::SetState(bool foamShown) {
    // Contact repeats this call while the sponge stays on the patch, so an unchanged state must
    // return before it restarts the tween.
    if (state_ == foamShown) return;
    state_ = foamShown;
    if (!foam) return;
    engine::Transform& picture = foam->transform();
    engine::Tween::KillTweensOf(picture);
    if (foamShown) picture.localScale = {0.2f, 0.2f, 1};
    engine::Tween::Scale(picture, foamShown ? FULL : GONE, POP_SECONDS);
}

void Paste::OnTriggerEnter3D(engine::Collider& other) {
    if (other.gameObject().name != SPONGE) return;
    SetState(true);
    if (ShowerTouchFollower::instance) ShowerTouchFollower::instance->isSoapClear = false;
}

}  // namespace game
