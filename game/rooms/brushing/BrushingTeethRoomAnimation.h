#pragma once
// The brushing clip's cues: toothpaste foam at the mouth while the brush scrubs.

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace game {

class BrushingTeethRoomAnimation : public engine::Component {
  public:
    engine::ParticleSystem* particleSystemToothPaste = nullptr;

    void Awake() override;
    void ActivatePaste();
    void DeactivatePaste();
};

// Puts the cues on the grown-up's rig root of the scene (the clip's events reach them there) with the
// toothpaste foam at its mouth.
void AddToothPasteCues(engine::Scene& scene);

}  // namespace game
