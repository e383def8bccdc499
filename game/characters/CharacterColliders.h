#pragma once
// Switches a pet's touch-zone objects on in the rooms where the pet is touched, off in the others.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace game {

class CharacterColliders : public engine::Component {
  public:
    std::vector<engine::Handle<engine::GameObject>> characterColliders;

    void Start() override;
    // The rooms where the pet's body answers touches.
    static bool TouchableIn(const std::string& sceneName);
};

}  // namespace game
