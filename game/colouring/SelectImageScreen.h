#pragma once
// The picture chooser: one entry per line-art picture; touching one opens it for colouring.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game::colouring {

class Persistent;

class SelectImageScreen : public engine::Component {
  public:
    engine::GameObject* content = nullptr;
    // Makes one entry under content: a button whose first child shows the picture.
    std::function<engine::Button&(engine::GameObject& content, int picture)> entryTemplate;
    float scaleFactor = 1.0f;
    int numImages = 0;
    Persistent* persistent = nullptr;

    void Start() override;
    void Update() override;
    void GoHome();
};

}  // namespace game::colouring
