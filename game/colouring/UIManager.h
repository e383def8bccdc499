#pragma once
// The colouring screen's panels: the colour wheel, the brush-size panel, the eyedropper swatch, the exit
// dialog, and the back key.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class Painter;
class ColoringBookInputManager;

class UIManager : public engine::Component {
  public:
    engine::GameObject* canvas = nullptr;  // the tools around the picture
    engine::GameObject* eyedropper = nullptr;
    engine::Slider* brushSizeSlider = nullptr;
    engine::GameObject* brushSizePanel = nullptr;
    engine::GameObject* exitDialog = nullptr;
    engine::GameObject* colorPicker = nullptr;
    engine::GameObject* world = nullptr;  // canvas quad and outline, hidden behind the colour wheel
    Painter* painter = nullptr;
    float tempCamSize = 600.0f;
    engine::Vector3 tempCamPos;
    ColoringBookInputManager* inputManager = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;

    void BackPressed();
    void ColorPickerToggle();
    void ShowExitDialog();
    void HideExitDialog();
    void ShowBrushSizeSlider() { ShowBrushSizePanel(); }
    void HideBrushSizeSlider() { HideBrushSizePanel(); }
    void ShowBrushSizePanel();
    void HideBrushSizePanel();
    void ShowEyedropper();
    void HideEyedropper();

  private:
    Subscriptions subscriptions_;
};

}  // namespace game::colouring
