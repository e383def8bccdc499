/*
 * Fires the fall trigger on F or a new touch on this object; Start keeps an animator that was
 * already assigned.
 */
#include "game/frame/GiftPackage.h"

#include "engine/core/Input.h"
#include "engine/scene/GameObject.h"
#include "game/frame/WorldTap.h"

namespace game {

void GiftPackage::Start() {
    if (!animator) animator = gameObject().GetComponent<engine::Animator>();
}

void GiftPackage::Update() {
    if (input().GetKeyDown(engine::Key::F) || TouchBeganOn(input(), gameObject())) FallFromSky();
}

void GiftPackage::FallFromSky() {
    if (animator) animator->SetTrigger(FALL);
}

}  // namespace game
