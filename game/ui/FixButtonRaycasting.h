#pragma once
// Lets a button's picture take touches only where it is at least half opaque, so the transparent
// corners around a round button pass a touch on to whatever lies behind.

#include "engine/scene/Component.h"

namespace game {

class FixButtonRaycasting : public engine::Component {
  public:
    static constexpr float MIN_ALPHA = 0.5f;

    void Awake() override;
    // Puts one on every button image under root (their pictures are round).
    static void ApplyToButtons(engine::GameObject& root);
};

}  // namespace game
