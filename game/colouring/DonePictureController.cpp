/*
 * Loads the picture named by donePicPath once at start and shows it, then waits for a button or
 * the back key to change the scene. Whoever opens this screen must set the path first.
 */
#include "game/colouring/DonePictureController.h"

#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/storage/AtomicFile.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"

namespace game::colouring {

void DonePictureController::Start() {
    persistent = Persistent::instance;
    // Without a path the screen stays empty, but the ways out still work.
    if (!persistent || persistent->donePicPath.empty()) return;
    std::vector<uint8_t> bytes;
    if (engine::ReadWholeFile(persistent->donePicPath, bytes)) tex = engine::Texture::LoadPNG(bytes);
    // Covers both a file that cannot be read and one that does not decode; doneQuad keeps its
    // sprite.
    if (!tex) {
        engine::Log::Warning("the colouring book cannot show " + persistent->donePicPath);
        return;
    }
    tex->filterMode = engine::FilterMode::Point;
    if (doneQuad) doneQuad->sprite = engine::Sprite::Create(tex, 100.0f);
}

void DonePictureController::Update() {
    if (!input().BackPressed()) return;
    ColoringBookAudioManager::PlayHint();
    GoBack();
}

void DonePictureController::GoBack() {
    ColoringBookAudioManager::PlayHint();
    // An empty lastScene falls back to the main menu, so going back has a target.
    const std::string back =
        Persistent::lastScene.empty() ? Persistent::MAIN_MENU_SCENE_NAME : Persistent::lastScene;
    MyUtils::ChangeScene(back);
}

void DonePictureController::MainMenu() {
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(Persistent::MAIN_MENU_SCENE_NAME);
}

void DonePictureController::Gallery() {
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(Persistent::GALLERY_SCENE_NAME);
}

}  // namespace game::colouring
