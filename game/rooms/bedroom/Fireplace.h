#pragma once
// The bedroom's fireplace: a tap puts the fire out (fresh logs) or lights it again (its flames play
// from the first frame over burnt logs).

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class Fireplace : public engine::Component {
  public:
    engine::GameObject* fire = nullptr;  // its sprite animation is the flames
    engine::SpriteRenderer* wood = nullptr;
    engine::SpritePtr spriteFreshWood;
    engine::SpritePtr spriteBurntWood;
    bool isFireOn = true;

    void Update() override;
    void OnButton_Fireplace();
};

}  // namespace game
