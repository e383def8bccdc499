#pragma once
// Stands two invisible walls just outside the left and right edges of the main camera's view when it
// starts, so a thrown ball stays on screen whatever the screen's aspect ratio.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/CameraFrustum.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

class ColliderPositioner : public engine::Component {
  public:
    static constexpr float WALL_THICKNESS = 1.0f;
    static constexpr float WALL_HEIGHT = 60.0f;  // well past the view's top and bottom

    engine::GameObject* colLeft = nullptr;
    engine::GameObject* colRight = nullptr;
    float offset = 0.0f;  // half the walls' thickness
    std::array<engine::Plane, 6> planes{};
    engine::Vector3 temp;

    void Start() override;

    // An object carrying it and its two walls (static box colliders "colLeft" and "colRight").
    static ColliderPositioner& Create(engine::Scene& scene);

  private:
    void Stand(engine::GameObject& wall, const engine::Plane& plane, float outwards);
};

}  // namespace game
