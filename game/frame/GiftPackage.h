#pragma once
// A present that drops in from the sky and bounces to rest; it falls again when poked or when the F key
// is pressed.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

class GiftPackage : public engine::Component {
  public:
    static constexpr const char* FALL = "Fall";

    engine::Animator* animator = nullptr;  // its own state machine; taken from the object when unset

    void Start() override;
    void Update() override;
    void FallFromSky();
};

}  // namespace game
