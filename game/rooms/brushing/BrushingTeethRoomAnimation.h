#pragma once
// The brushing clip's cues: toothpaste foam at the mouth while the brush scrubs.

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"

namespace game {

class BrushingTeethRoomAnimation : public engine::Component {
  public:
    engine::ParticleSystem* particleSystemToothPaste = nullptr;

    void Awake() override;
    void ActivatePaste();
    void DeactivatePaste();
};

}  // namespace game
