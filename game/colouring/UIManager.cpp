/*
 * Game controller and input events show and hide the eyedropper and the brush-size panel, while
 * the back key and ColorPickerToggle switch between the picture and the colour wheel. Opening the
 * wheel hides canvas and world, stops the input manager and stores the camera's view in
 * tempCamSize and tempCamPos; closing it reverses all of this. The panel pointers are tested
 * before use, so a screen may leave some of them unset.
 */
#include "game/colouring/UIManager.h"

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/ColoringBookInputManager.h"
#include "game/colouring/Painter.h"

namespace game::colouring {

using GC = ColoringBookGameController;

void UIManager::OnEnable() {
    subscriptions_.Add(GC::EyedropperEnter, [this] { ShowEyedropper(); });
    subscriptions_.Add(GC::EyedropperExit, [this] { HideEyedropper(); });
    subscriptions_.Add(GC::BrushEnter, [this] { ShowBrushSizePanel(); });
    subscriptions_.Add(GC::BrushExit, [this] { HideBrushSizePanel(); });
    // Pressing the brush on the picture closes the size panel without waiting for BrushExit.
    subscriptions_.Add(ColoringBookInputManager::OnPressedBrush, [this] { HideBrushSizePanel(); });
}

void UIManager::OnDisable() {
    subscriptions_.Clear();
}

void UIManager::Start() {
    if (painter && brushSizeSlider) brushSizeSlider->SetValueWithoutNotify(painter->startBrushSize);
    // Gives the stored view real values from the start, in place of the default size 600.
    if (auto* camera = engine::Camera::main()) {
        tempCamSize = camera->orthographicSize;
        tempCamPos = camera->transform().position();
    }
}

void UIManager::Update() {
    if (input().BackPressed()) BackPressed();
}

// An open colour wheel takes the back key first; only with the wheel closed does the key bring up
// the exit dialog, which it never closes itself.
void UIManager::BackPressed() {
    ColoringBookAudioManager::PlayHint();
    if (colorPicker && colorPicker->activeSelf())
        ColorPickerToggle();
    else
        ShowExitDialog();
}

void UIManager::ColorPickerToggle() {
    ColoringBookAudioManager::PlayHint();
    if (!colorPicker) return;
    engine::Camera* camera = engine::Camera::main();
    if (colorPicker->activeSelf()) {
        if (inputManager) {
            inputManager->SetEnabled(true);
            inputManager->clickedUI = false;
        }
        colorPicker->SetActive(false);
        if (canvas) canvas->SetActive(true);
        if (world) world->SetActive(true);
        // Returns to the view stored on opening: a player zoomed in to size 400 gets 400 back, not
        // the full picture.
        if (camera) {
            camera->orthographicSize = tempCamSize;
            camera->transform().SetPosition(tempCamPos);
        }
    } else {
        // Must be stored on every opening, since the player may have zoomed or panned since the
        // last one.
        if (camera) {
            tempCamSize = camera->orthographicSize;
            tempCamPos = camera->transform().position();
        }
        colorPicker->SetActive(true);
        if (canvas) canvas->SetActive(false);
        if (world) world->SetActive(false);
        if (inputManager) inputManager->SetEnabled(false);
    }
}

void UIManager::ShowExitDialog() {
    if (exitDialog) exitDialog->SetActive(true);
}

void UIManager::HideExitDialog() {
    ColoringBookAudioManager::PlayHint();
    if (exitDialog) exitDialog->SetActive(false);
}

void UIManager::ShowBrushSizePanel() {
    if (brushSizePanel) brushSizePanel->SetActive(true);
}

void UIManager::HideBrushSizePanel() {
    if (brushSizePanel) brushSizePanel->SetActive(false);
}

void UIManager::ShowEyedropper() {
    if (eyedropper) eyedropper->SetActive(true);
}

void UIManager::HideEyedropper() {
    if (eyedropper) eyedropper->SetActive(false);
}

}  // namespace game::colouring
