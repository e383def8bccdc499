#pragma once
// A mission completed by a name: what the submarine hit or picked up, or what was bought in the shop.
#include <algorithm>
#include <string>
#include <vector>

#include "game/minigames/runner/MiniGame1MissionTemplate.h"

namespace game {

class MiniGame1NamedMission : public MiniGame1MissionTemplate {
  public:
    using MiniGame1MissionTemplate::UpdateMission;
    void UpdateMission(const std::string& name) override {
        if (std::find(names().begin(), names().end(), name) != names().end()) isCompleted = true;
    }

  protected:
    virtual const std::vector<std::string>& names() const = 0;
};

}  // namespace game
