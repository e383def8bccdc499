/*
 * Opens the colouring screen with the selected image's outline and, when the player comes from the
 * done-picture or gallery scene, the saved picture on the canvas. After that ChangeMode moves
 * between the tools by raising static enter and exit notifications, which other components
 * subscribe to instead of being called from here.
 */
#include "game/colouring/ColoringBookGameController.h"

#include <utility>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Painter.h"
#include "game/colouring/Persistent.h"
#include "game/colouring/SavedPictures.h"

namespace game::colouring {

Notification ColoringBookGameController::BrushEnter;
Notification ColoringBookGameController::BrushExit;
Notification ColoringBookGameController::FillEnter;
Notification ColoringBookGameController::EyedropperEnter;
Notification ColoringBookGameController::EyedropperExit;

void ColoringBookGameController::Start() {
    persistent = Persistent::instance;
    if (persistent) selectedImage = persistent->selectedImage;
    // Both paths may be filled at once, so the scene the player came from decides which one is
    // loaded.
    const std::string& from = Persistent::lastScene;
    if (persistent && from == Persistent::DONE_PIC_SCENE_NAME)
        StartCoroutine(LoadSavedPicture(persistent->donePicPath));
    else if (persistent && from == Persistent::GALLERY_SCENE_NAME)
        StartCoroutine(LoadSavedPicture(persistent->savedPicPath));
    // From the chooser (and free drawing from the menu) the painter's own start shows the blank picture.
    if (outlineQuadRenderer)
        outlineQuadRenderer->sprite = engine::AssetRegistry::Get().GetSprite(
            Persistent::PicturePath(selectedImage, Persistent::OUTLINESUFFIX));
}

// The path is taken by value because the coroutine runs on after Start has returned, when a
// reference into persistent could have changed.
engine::Task ColoringBookGameController::LoadSavedPicture(std::string path) {
    // Read after the painter has shown its start picture, so the saved one replaces it.
    co_await engine::WaitForEndOfFrame();
    std::vector<uint8_t> bytes;
    engine::TexturePtr picture;
    if (engine::ReadWholeFile(path, bytes)) picture = engine::Texture::LoadPNG(bytes);
    // A missing file, an unreadable PNG and a picture of another size all end here, and the canvas
    // keeps its start picture.
    if (!picture || picture->width() != Persistent::PICTURE_WIDTH ||
        picture->height() != Persistent::PICTURE_HEIGHT) {
        engine::Log::Warning("the colouring book cannot open the saved picture " + path);
        co_return;
    }
    picture->filterMode = engine::FilterMode::Point;
    picture->Apply();
    if (painter) painter->ShowOnCanvas(picture);
}

void ColoringBookGameController::ChangeMode(int newMode) {
    // Checked before the cast: the switch has no case for other numbers, yet they would still be
    // stored as the current mode.
    if (newMode < 0 || newMode > 3) return;
    ChangeMode(static_cast<Mode>(newMode));
}

void ColoringBookGameController::ChangeMode(Mode newMode) {
    ColoringBookAudioManager::PlayHint();
    const Mode was = currentMode;
    // Only Brush and Eyedropper have exits, so leaving Fill or Zoom raises none. The order differs
    // by case: Eyedropper to Brush raises EyedropperExit and then BrushEnter, but Brush to Fill
    // raises FillEnter before BrushExit, so a listener must not expect the exit first. Choosing
    // Brush again raises BrushEnter without an exit.
    switch (newMode) {
        case Mode::Eyedropper:
            EyedropperEnter.Raise();
            if (was == Mode::Brush) BrushExit.Raise();
            break;
        case Mode::Fill:
            FillEnter.Raise();
            if (was == Mode::Eyedropper) EyedropperExit.Raise();
            if (was == Mode::Brush) BrushExit.Raise();
            break;
        case Mode::Zoom:
            if (was == Mode::Eyedropper) EyedropperExit.Raise();
            if (was == Mode::Brush) BrushExit.Raise();
            break;
        case Mode::Brush:
            if (was == Mode::Eyedropper) EyedropperExit.Raise();
            BrushEnter.Raise();
            break;
    }
    // Set last, so a listener reading currentMode during a notification still sees the tool being
    // left.
    currentMode = newMode;
}

void ColoringBookGameController::GoToMainMenu() {
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(Persistent::MAIN_MENU_SCENE_NAME);
}

}  // namespace game::colouring
