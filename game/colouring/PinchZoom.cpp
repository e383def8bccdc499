/*
 * Pinching changes the camera's orthographic size and dragging moves the camera, both driven by
 * ColoringBookInputManager events that are subscribed in OnEnable and dropped in OnDisable. Start
 * records the opening size, position and view rectangle, which become the zoom limit, the reset
 * target and the pan bounds. Zoom and pan may push the view past those bounds; LateUpdate then
 * pulls it back and renews the pan anchor firstPanPos.
 */
#include "game/colouring/PinchZoom.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/colouring/ColoringBookInputManager.h"

namespace game::colouring {

bool PinchZoom::isPanning = false;

void PinchZoom::OnEnable() {
    subscriptions_.Add(ColoringBookInputManager::OnZooming, [this] { RunZoom(); });
    subscriptions_.Add(ColoringBookInputManager::OnPanning, [this] { RunPan(); });
}

void PinchZoom::OnDisable() {
    subscriptions_.Clear();
}

void PinchZoom::Start() {
    if (!mainCamera) mainCamera = gameObject().GetComponent<engine::Camera>();
    if (!mainCamera) return;
    maxZoom = orthoCamSize = mainCamera->orthographicSize;
    camPos = mainCamera->transform().position();
    ScreenWidth = topRightX = static_cast<float>(engine().screen().width);
    // The flag is static and outlives the component, so a drag cut off in an earlier screen must
    // not carry over.
    isPanning = false;
    const engine::Rect view = mainCamera->worldRect();
    cameraMinX = view.x;
    cameraMinY = view.y;
    cameraMaxX = view.x + view.width;
    cameraMaxY = view.y + view.height;
}

engine::Vector2 PinchZoom::WorldUnder(engine::Vector2 screen) const {
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).XY();
}

void PinchZoom::RunZoom() {
    const engine::Input& in = input();
    if (!mainCamera || in.touchCount() < 2) return;
    const engine::Touch& a = in.GetTouch(0);
    const engine::Touch& b = in.GetTouch(1);
    const float before =
        engine::Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    const float now = engine::Vector2::Distance(a.position, b.position);
    // Screen pixels to world units, so the pinch feels the same on every screen.
    const float unitsPerPixel =
        2.0f * mainCamera->orthographicSize / static_cast<float>(engine().screen().height);
    // Closing fingers give a positive difference and so a larger view. With size 400 on a screen
    // 800 pixels high one pixel is one unit, so fingers going from 300 to 200 pixels apart add 100
    // * 0.25 = 25.
    mainCamera->orthographicSize += (before - now) * orthoZoomSpeed * unitsPerPixel;
    mainCamera->orthographicSize = std::clamp(mainCamera->orthographicSize, minZoom, maxZoom);
}

void PinchZoom::PanStart() {
    if (!mainCamera || input().touchCount() == 0) return;
    isPanning = true;
    firstPanPos = WorldUnder(input().GetTouch(0).position);
}

void PinchZoom::RunPan() {
    const engine::Input& in = input();
    if (!mainCamera || in.touchCount() == 0) return;
    const engine::Touch& touch = in.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        PanStart();
        return;
    }
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        isPanning = false;
        return;
    }
    if (!isPanning) return;
    const engine::Vector2 now = WorldUnder(touch.position);
    // This brings the anchor back under the finger, so firstPanPos can stay fixed during a drag:
    // anchor x 10 and finger over 14 move the camera by -4, and the finger is over 10 again.
    mainCamera->transform().Translate({firstPanPos.x - now.x, firstPanPos.y - now.y, 0.0f});
}

void PinchZoom::LateUpdate() {
    if (!mainCamera) return;
    auto correct = [this](float dx, float dy) {
        mainCamera->transform().Translate({dx, dy, 0.0f});
        // With the old anchor the next RunPan would undo the correction and push the view over the
        // edge again.
        if (isPanning && input().touchCount() > 0) firstPanPos = WorldUnder(input().GetTouch(0).position);
    };
    engine::Rect view = mainCamera->worldRect();
    bottomLeft = {view.x, view.y};
    topRight = {view.x + view.width, view.y + view.height};
    if (topRight.x > cameraMaxX) correct(cameraMaxX - topRight.x, 0.0f);
    // Each correction moves the camera, so the rectangle is read again before the next side is
    // tested.
    view = mainCamera->worldRect();
    if (view.y + view.height > cameraMaxY) correct(0.0f, cameraMaxY - (view.y + view.height));
    view = mainCamera->worldRect();
    if (view.x < cameraMinX) correct(cameraMinX - view.x, 0.0f);
    view = mainCamera->worldRect();
    if (view.y < cameraMinY) correct(0.0f, cameraMinY - view.y);
}

void PinchZoom::ResetCamera() {
    if (!mainCamera) return;
    mainCamera->orthographicSize = orthoCamSize;
    mainCamera->transform().SetPosition(camPos);
}

}  // namespace game::colouring
