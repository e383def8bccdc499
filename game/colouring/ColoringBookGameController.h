#pragma once
// The colouring screen's tool switch (brush, bucket, zoom, eyedropper) with its notifications, and the
// picture the canvas shows when the screen opens.

#include "engine/core/Task.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"
#include "game/colouring/Notification.h"

namespace game::colouring {

class Persistent;
class Painter;

class ColoringBookGameController : public engine::Component {
  public:
    enum class Mode { Brush = 0, Fill = 1, Zoom = 2, Eyedropper = 3 };

    static Notification BrushEnter;
    static Notification BrushExit;
    static Notification FillEnter;
    static Notification EyedropperEnter;
    static Notification EyedropperExit;

    engine::SpriteRenderer* outlineQuadRenderer = nullptr;
    engine::SpriteRenderer* canvasQuadRenderer = nullptr;
    Painter* painter = nullptr;
    int selectedImage = 0;
    Persistent* persistent = nullptr;
    Mode currentMode = Mode::Brush;

    void Start() override;

    // The tool buttons (with the mode number).
    void ChangeMode(int newMode);
    void ChangeMode(Mode newMode);
    void GoToMainMenu();

  private:
    engine::Task LoadSavedPicture(std::string path);
};

}  // namespace game::colouring
