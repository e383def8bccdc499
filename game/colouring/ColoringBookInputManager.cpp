/*
 * Reads the first touch in each frame and raises the static notification that fits the
 * controller's mode. A long enough drag in fill mode borrows zoom mode, and PanEndCheck gives fill
 * mode back at the lift. State carried between frames is clickedUI, which blocks a touch that
 * began on a control, and lastTouchPos, where a fill touch began, with zero meaning none.
 */
#include "game/colouring/ColoringBookInputManager.h"

#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/PinchZoom.h"

namespace game::colouring {

using Mode = ColoringBookGameController::Mode;
using engine::TouchPhase;

Notification ColoringBookInputManager::OnClickedFill;
Notification ColoringBookInputManager::OnPressedBrush;
Notification ColoringBookInputManager::OnClickUpBrush;
Notification ColoringBookInputManager::OnZooming;
Notification ColoringBookInputManager::OnPanning;
Notification ColoringBookInputManager::OnEyedropper;

namespace {
bool Ends(TouchPhase p) {
    return p == TouchPhase::Ended || p == TouchPhase::Canceled;
}
}  // namespace

void ColoringBookInputManager::OnEnable() {
    subscriptions_.Add(ColoringBookGameController::FillEnter, [this] { OnFillEnter(); });
}

void ColoringBookInputManager::OnDisable() {
    subscriptions_.Clear();
}

void ColoringBookInputManager::PanEndCheck() {
    const engine::Input& in = input();
    if (in.touchCount() == 0) return;
    const TouchPhase phase = in.GetTouch(0).phase;
    if ((tempZooming && phase == TouchPhase::Ended) || phase == TouchPhase::Canceled) {
        tempZooming = false;
        if (gameController) gameController->currentMode = Mode::Fill;
        // Without this the next fill touch would be measured from the old start and could turn
        // into a pan at once.
        lastTouchPos = {};
    }
}

bool ColoringBookInputManager::IsDoubleTap() {
    const engine::Touch& touch = input().GetTouch(0);
    // Unscaled time keeps the double tap working when the game's time is slowed or paused.
    const double now = time().unscaledTime;
    const bool twice = now - lastTapTime_ <= doubleTapSeconds &&
                       engine::Vector2::Distance(touch.position, lastTapPos_) <= doubleTapDistance;
    // A matched pair is used up, so a third quick tap starts afresh: taps at 1.0, 1.2 and 1.4
    // seconds in one place give false, true, false.
    lastTapTime_ = twice ? -10.0 : now;
    lastTapPos_ = touch.position;
    return twice;
}

void ColoringBookInputManager::Update() {
    const engine::Input& in = input();
    if (!gameController || in.touchCount() == 0) return;
    const engine::Touch& primary = in.GetTouch(0);
    const Mode mode = gameController->currentMode;

    if (primary.beganOverUI) {
        if (primary.phase == TouchPhase::Began) clickedUI = true;
        // The lift is passed on although this touch raised no press, so listeners must accept a
        // lift without one.
        if (mode == Mode::Brush && Ends(primary.phase)) OnClickUpBrush.Raise();
        if (mode == Mode::Zoom) PanEndCheck();
    } else if (!clickedUI) {
        currentTouchPos = primary.position;
        switch (mode) {
            case Mode::Fill: {
                const float height = static_cast<float>(engine().screen().height);
                const engine::Vector2 moved = currentTouchPos - lastTouchPos;
                // The distance stays squared: with panDeadzone 2 and a height of 1800 the limit is
                // 3600, so a drag beyond 60 pixels pans and a shorter one fills at the lift.
                if (lastTouchPos != engine::Vector2{} &&
                    moved.x * moved.x + moved.y * moved.y > panDeadzone * height) {
                    tempZooming = true;
                    // Set directly, not through ChangeMode, so there is no tick and no
                    // notification, and the colour icons stay as they are.
                    gameController->currentMode = Mode::Zoom;
                    if (pinchZoom) pinchZoom->PanStart();
                } else if (primary.phase == TouchPhase::Ended) {
                    OnClickedFill.Raise();
                    lastTouchPos = {};
                }
                if (primary.phase == TouchPhase::Began) lastTouchPos = primary.position;
                break;
            }
            case Mode::Brush:
                if (!Ends(primary.phase))
                    OnPressedBrush.Raise();
                else
                    OnClickUpBrush.Raise();
                break;
            case Mode::Zoom:
                if (in.touchCount() >= 2) {
                    OnZooming.Raise();
                    // Leaves before PanEndCheck, so a borrowed zoom cannot end while two fingers
                    // are down.
                    return;
                }
                OnPanning.Raise();
                PanEndCheck();
                break;
            case Mode::Eyedropper:
                if (!Ends(primary.phase)) OnEyedropper.Raise();
                break;
        }
        // IsDoubleTap also records the tap, so it must come after the tests for a single touch
        // that has just begun; otherwise held frames would count as taps.
        if (in.touchCount() == 1 && primary.phase == TouchPhase::Began && IsDoubleTap() && pinchZoom)
            pinchZoom->ResetCamera();
    }
    // Cleared after the branches, so the frame of the lift is still blocked.
    if (clickedUI && Ends(primary.phase)) clickedUI = false;
}

}  // namespace game::colouring
