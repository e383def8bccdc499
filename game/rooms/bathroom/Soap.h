#pragma once
// The foam patches on the pet: in the bathroom it hands them to the room (and shows them a moment
// after the room appears); in any other room it removes itself.

#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace game {

class Paste;

class Soap : public engine::Component {
  public:
    static constexpr float SHOW_DELAY = 0.5f;

    std::vector<Paste*> mySoap;
    bool firstStart = false;

    void Start() override;
    void OnEnable() override;

  private:
    void Collect();
    engine::Task ShowPatches();
};

}  // namespace game
