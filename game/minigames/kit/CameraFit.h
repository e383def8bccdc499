#pragma once
// Keeps a world rectangle of the given size in view on any screen shape, by widening the orthographic
// camera on narrow screens (a phone taller than 16:9 would otherwise cut the sides off).
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace game {

class CameraFit : public engine::Component {
  public:
    engine::Camera* target = nullptr;  // the camera on this object when unset
    engine::Vector2 size{10.8f, 19.2f};

    void Start() override { LateUpdate(); }
    void LateUpdate() override;
};

}  // namespace game
