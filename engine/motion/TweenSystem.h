#pragma once
// Runs every tween of the engine in the animation point of the frame, in the order they were made.

#include <vector>

#include "engine/motion/Tweener.h"
#include "engine/scene/EngineSystem.h"

namespace engine {

class Object;

class TweenSystem : public EngineSystem {
  public:
    using EngineSystem::EngineSystem;
    int order() const override { return 0; }  // before animators, so a pose wins over a tween on a bone

    // Takes a new tween into the run; it starts advancing from the next animation pass on.
    TweenRef Add(TweenRef tween);

    void Animate() override;

    // Tweens whose target is this object (a game object also matches tweens of its components).
    int Kill(const Object& target, bool complete);
    bool IsTweening(const Object& target) const;
    // Tweens that are still running or waiting for their delay.
    int activeCount() const;

    // Completes the other live vibrations of the same part of the same target.
    void CompleteVibrationsLike(const Tweener& tween);

  private:
    std::vector<TweenRef> Matching(const Object& target) const;
    std::vector<TweenRef> tweens_;
};

}  // namespace engine
