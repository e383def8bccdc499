#pragma once
// Stretches the far background over the whole landscape screen, whatever its shape.
#include "engine/scene/Component.h"

namespace game {

class MiniGame1StretchImage : public engine::Component {
  public:
    float width = 0.0f;
    float height = 0.0f;

    void Start() override;
};

}  // namespace game
