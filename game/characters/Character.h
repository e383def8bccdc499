#pragma once
// The grown-up pet of a room scene: its animation state machine, reached by rooms, the HUD and the
// reminders through the single instance.

#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace game {

class Character : public engine::Component {
  public:
    static Character* instance;

    engine::Animator* anim = nullptr;  // taken from the own object when it starts, if not set

    void Start() override;

    // The character rests in its "Idle" state (layer 0), where nearly every action waits.
    bool IsIdle() const;
};

}  // namespace game
