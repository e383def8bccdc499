#pragma once
// Turns its object about z at a steady speed (the showcase's rotating sprite).

#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class ShowcaseSpinner : public Component {
  public:
    float degreesPerSecond = -45.0f;
    void Update() override { transform().localEulerAngles.z += degreesPerSecond * time().deltaTime; }
};

}  // namespace engine
