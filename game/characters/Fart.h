#pragma once
// Sits on a fart cloud and takes it away once it has drifted off.

#include "engine/scene/Component.h"

namespace game {

class Fart : public engine::Component {
  public:
    static constexpr double LIFETIME = 10.0;  // seconds from the cloud's start to its removal

    void Start() override;
};

}  // namespace game
