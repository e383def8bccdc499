#pragma once
// Buy one of the named power-ups in the runner's shop.
#include "game/minigames/runner/MiniGame1NamedMission.h"

namespace game {

class MiniGame1ShopMission : public MiniGame1NamedMission {
  public:
    std::vector<std::string> requiredPurchase;

  protected:
    const std::vector<std::string>& names() const override { return requiredPurchase; }
};

}  // namespace game
