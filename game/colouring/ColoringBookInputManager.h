#pragma once
// Turns the colouring screen's touches into painting, filling, picking, panning and zooming, by mode.
// A touch that begins on a control never paints, wherever it goes.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class ColoringBookGameController;
class PinchZoom;

class ColoringBookInputManager : public engine::Component {
  public:
    static Notification OnClickedFill;
    static Notification OnPressedBrush;
    static Notification OnClickUpBrush;
    static Notification OnZooming;
    static Notification OnPanning;
    static Notification OnEyedropper;

    // A fill-mode drag further than this (squared pixels per screen-height pixel) pans instead.
    float panDeadzone = 2.0f;
    // Two taps this close in time and place reset the zoom.
    float doubleTapSeconds = 0.3f;
    float doubleTapDistance = 60.0f;
    ColoringBookGameController* gameController = nullptr;
    bool clickedUI = false;
    bool tempZooming = false;
    engine::Vector2 lastTouchPos;
    engine::Vector2 currentTouchPos;
    PinchZoom* pinchZoom = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void SetClickedUI(bool clicked) { clickedUI = clicked; }
    void OnFillEnter() { lastTouchPos = {}; }

  private:
    void PanEndCheck();
    bool IsDoubleTap();
    Subscriptions subscriptions_;
    double lastTapTime_ = -10.0;
    engine::Vector2 lastTapPos_;
};

}  // namespace game::colouring
