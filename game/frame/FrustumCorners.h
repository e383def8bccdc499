#pragma once
// A layout aid for developer runs: four marker objects kept at the main camera's view corners on the far
// plane, so a layout can be checked against the real screen edges (the engine draws no debug lines, so
// the markers are what a script or a developer reads).

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game {

class FrustumCorners : public engine::Component {
  public:
    static constexpr const char* MARKER_NAME = "FrustumCorner1";

    // bottom-left, top-left, top-right, bottom-right
    engine::GameObject* nula = nullptr;
    engine::GameObject* jedan = nullptr;
    engine::GameObject* dva = nullptr;
    engine::GameObject* tri = nullptr;

    void Start() override;
    void Update() override;
};

}  // namespace game
