#pragma once
// On the baby's rig root in the bathroom: the bath clip's splash cue also throws the room's water drops.

#include "engine/scene/Component.h"

namespace game {

class BathSplash : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
