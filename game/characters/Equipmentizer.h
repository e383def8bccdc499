#pragma once
// Binds a piece of clothing to the pet's skeleton: each part of the piece named like a bone of the body
// (a pair of shoes has FootL and FootR) follows that bone through every animation.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class Equipmentizer : public engine::Component {
  public:
    engine::Handle<engine::GameObject> target;  // the body's rig root

    // In the growing-up scene the figure's clothes bind themselves as they wake.
    void Awake() override;
    // Maps the piece's bones to the target's by name, in order; the first name the body lacks is logged
    // and the bones after it stay unbound. Returns how many were bound.
    int FixMe();
};

}  // namespace game
