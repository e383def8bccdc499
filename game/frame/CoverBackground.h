#pragma once
// Scales a full-screen backdrop sprite so it covers the camera's view on any screen shape.

#include "engine/scene/Component.h"

namespace game {

class CoverBackground : public engine::Component {
  public:
    void LateUpdate() override;
};

}  // namespace game
