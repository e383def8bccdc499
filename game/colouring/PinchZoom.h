#pragma once
// Zoom (two fingers) and pan (one finger) of the colouring screen's orthographic camera, kept inside
// the view the screen opened with.

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class PinchZoom : public engine::Component {
  public:
    float orthoZoomSpeed = 0.25f;  // world units of view size per screen pixel of pinch
    float minZoom = 3.0f;
    float maxZoom = 0.0f;
    float orthoCamSize = 0.0f;
    engine::Vector3 camPos;
    float ScreenWidth = 0.0f;
    float topRightX = 0.0f;
    static bool isPanning;
    engine::Vector2 bottomLeft;
    engine::Vector2 topRight;
    float cameraMinX = 0.0f;
    float cameraMaxX = 0.0f;
    float cameraMinY = 0.0f;
    float cameraMaxY = 0.0f;
    engine::Camera* mainCamera = nullptr;
    engine::Vector2 firstPanPos;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    void RunZoom();
    void RunPan();
    void PanStart();
    void ResetCamera();

  private:
    engine::Vector2 WorldUnder(engine::Vector2 screen) const;
    Subscriptions subscriptions_;
};

}  // namespace game::colouring
