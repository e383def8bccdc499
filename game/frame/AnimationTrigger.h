#pragma once
// Lets the player poke an animated room decoration (the parrot, the monkey): a touch on its collider
// fires a trigger of its state machine, with its sound and optional sparkles.

#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"

namespace game {

class AnimationTrigger : public engine::Component {
  public:
    engine::ParticleSystem* particleVFX = nullptr;  // optional
    engine::Animator* anim = nullptr;               // its own object's machine, taken when it starts
    // What a touch on the decoration calls (AnimateParrot, AnimationMonkey, ...); unset: nothing.
    std::function<void(AnimationTrigger&)> onPoke;

    void Start() override;
    void Update() override;

    void Animate(std::string_view TriggerName);
    // Turns the parrot the other way, only while it sits still facing one way.
    void AnimateParrot();
    // Makes the monkey jump, only while it idles.
    void AnimationMonkey();

  private:
    bool InState(std::string_view state) const;
    static void PlaySound(engine::AudioSource* source);
};

}  // namespace game
