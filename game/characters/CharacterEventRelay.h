#pragma once
// Sits on a character's rig root (the animator's object) and hands the clips' events to the controller
// on the parent object.

#include "engine/scene/Component.h"

namespace game {

class CharacterEventRelay : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace game
