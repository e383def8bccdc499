#pragma once
// Hit one of the named obstacles or pick up one of the named power-ups.
#include "game/minigames/runner/MiniGame1NamedMission.h"

namespace game {

class MiniGame1CollisionMission : public MiniGame1NamedMission {
  public:
    std::vector<std::string> requiredCollision;

  protected:
    const std::vector<std::string>& names() const override { return requiredCollision; }
};

}  // namespace game
