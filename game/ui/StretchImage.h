#pragma once
// Stretches a world picture to exactly cover the main camera's view, whatever the screen's proportions
// (a room's backdrop). It takes over from the backdrop's cover fit when it starts.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class StretchImage : public engine::Component {
  public:
    void Start() override;

    // Puts one on a backdrop and hands the backdrop back.
    static engine::GameObject& Apply(engine::GameObject& backdrop);
};

}  // namespace game
