#include "game/rooms/bedroom/Fireplace.h"

#include "engine/animation/SpriteAnimation.h"
#include "engine/scene/Engine.h"
#include "game/frame/WorldTap.h"

namespace game {

void Fireplace::Update() {
    // The fireplace is part of the room's picture: a touch that lands on it (not on the interface) taps it.
    if (TappedThisFrame(*this)) OnButton_Fireplace();
}

void Fireplace::OnButton_Fireplace() {
    if (isFireOn) {
        if (fire) fire->SetActive(false);
        if (wood) wood->sprite = spriteFreshWood;
    } else if (fire) {
        fire->SetActive(true);
        if (auto* flames = fire->GetComponent<engine::SpriteAnimation>()) flames->Restart();
        if (wood) wood->sprite = spriteBurntWood;
    }
    isFireOn = !isFireOn;
}

}  // namespace game
