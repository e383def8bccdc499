#pragma once
// The circle that wipes over the screen when the pet moves between the bathroom's corners: "on" closes
// it and opens it again, "StartOn" opens it from closed (a scene that begins behind the circle).

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace game {

class TransitionCircle : public engine::Component {
  public:
    static constexpr const char* ON = "on";
    static constexpr const char* START_ON = "StartOn";
    static constexpr float CLOSE_SECONDS = 0.3f;  // the rooms wait this long before they change behind it
    static constexpr float OPEN_SECONDS = 0.35f;

    engine::Image* cover = nullptr;

    // Its own canvas above the room's HUD, named after the room's field for it.
    static TransitionCircle& Create(engine::Scene& scene, std::string name,
                                    engine::Color color = engine::Color::White());

    void SetTrigger(std::string_view trigger);
    void SetColor(engine::Color color);
    bool closed() const;

  private:
    engine::Task Wipe(bool startClosed);
};

}  // namespace game
