#pragma once
// Hold to rise, let go to sink; a touch on a world button presses that button instead.
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/scene/Component.h"

namespace game {

class MiniGame1GUIManager;
class MiniGame1PlayerManager;

class MiniGame1InputManager : public engine::Component {
  public:
    static constexpr float BUTTON_TRAVEL = 0.05f;

    MiniGame1GUIManager* guiManager = nullptr;
    MiniGame1PlayerManager* playerManager = nullptr;
    uint32_t mask = engine::ALL_LAYERS;
    engine::Collider2D* hit = nullptr;
    engine::Vector3 inputPos;
    engine::Vector3 tempPos;
    engine::GameObject* button = nullptr;
    bool isFirstTouch = true;

    void Update() override;

  private:
    void Began();
    void Moved();
    void Ended();
    void Release();
};

}  // namespace game
