/*
 * Lists the saved pictures, one entry object per file, and fills in the thumbnails over the
 * following frames. A tap opens a picture for colouring; a long press keeps its path in
 * selectedPath and shows the menu, and LoadFile, ViewFile and DeleteFile work on that path.
 * sortedFiles and instancesList match by index, so a deletion rebuilds the whole list instead of
 * removing one entry.
 */
#include "game/colouring/GalleryController.h"

#include <system_error>

#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"
#include "game/colouring/SavedPictures.h"

namespace game::colouring {

void GalleryController::Start() {
    if (!persistent) persistent = Persistent::instance;
    FillList();
}

void GalleryController::Update() {
    if (!input().BackPressed()) return;
    // An open menu takes the back key first: one press closes it, the next leaves the gallery.
    if (contextMenu && contextMenu->activeSelf()) {
        CancelContextMenu();
        return;
    }
    ColoringBookAudioManager::PlayHint();
    MyUtils::ChangeScene(Persistent::MAIN_MENU_SCENE_NAME);
}

// Appends to instancesList without emptying it, so ClearList has to run before a refill; otherwise
// old entries would stand in front and the thumbnails would land on the wrong ones.
void GalleryController::FillList() {
    const auto pictures = SavedPictures::OfRunningGame();
    // When there is no picture store the gallery is simply empty.
    sortedFiles = pictures ? pictures->List() : std::vector<std::filesystem::path>{};
    if (!content || !entryTemplate) return;
    for (size_t i = 0; i < sortedFiles.size(); ++i) {
        engine::GameObject& entry = entryTemplate(*content, static_cast<int>(i) + 1);
        entry.transform().localScale = {1, 1, 1};
        instancesList.push_back(&entry);
        btnInstance = &entry;
        // The listeners keep their own copies of the path, because sortedFiles is replaced by the
        // next fill.
        const std::string path = sortedFiles[i].string();
        if (auto* button = entry.GetComponent<engine::Button>())
            button->onClick.AddListener([this, path] { OpenForColouring(path); });
        if (auto* hold = entry.GetComponent<engine::LongPress>()) {
            hold->holdTime = LONG_PRESS_SECONDS;
            hold->onLongPress.AddListener([this, path] {
                ColoringBookAudioManager::PlayHint();
                selectedPath = path;
                if (contextMenu) contextMenu->SetActive(true);
            });
        }
    }
    if (!sortedFiles.empty()) StartCoroutine(LoadThumbnails(sortedFiles, instancesList));
}

// Both lists are taken by value, since the coroutine goes on over many frames while the members
// may be refilled.
engine::Task GalleryController::LoadThumbnails(std::vector<std::filesystem::path> files,
                                               std::vector<engine::GameObject*> entries) {
    for (size_t i = 0; i < files.size() && i < entries.size(); ++i) {
        // One picture per frame, so a long gallery opens at once and fills in.
        co_await engine::NextFrame();
        std::vector<uint8_t> bytes;
        engine::TexturePtr picture;
        if (engine::ReadWholeFile(files[i], bytes)) picture = engine::Texture::LoadPNG(bytes);
        // An unreadable file keeps its entry, just without a thumbnail, so later files still match
        // their entries and the player can still delete it.
        if (!picture) {
            engine::Log::Warning("the gallery skips a picture it cannot read: " +
                                 files[i].filename().string());
            continue;
        }
        picture->filterMode = engine::FilterMode::Point;
        // The thumbnail goes on the entry's first child, so entryTemplate must put the picture's
        // Image there.
        const auto& children = entries[i]->transform().children();
        if (children.empty()) continue;
        if (auto* image = children.front()->gameObject().GetComponent<engine::Image>())
            image->sprite = engine::Sprite::Create(picture, 100.0f);
    }
}

void GalleryController::OpenForColouring(const std::string& path) {
    ColoringBookAudioManager::PlayHint();
    const int picture = SavedPictures::PictureOf(path);
    // Colouring needs the picture's number as well as the file, so a path that yields a negative
    // number opens nothing.
    if (picture < 0 || !persistent) return;
    persistent->PaintSavedImage(path, picture);
}

void GalleryController::LoadFile() {
    OpenForColouring(selectedPath);
}

void GalleryController::ViewFile() {
    ColoringBookAudioManager::PlayHint();
    if (!persistent || selectedPath.empty()) return;
    // Set before the scene changes, because the next screen reads the path in its Start.
    persistent->donePicPath = selectedPath;
    MyUtils::ChangeScene(Persistent::DONE_PIC_SCENE_NAME);
}

void GalleryController::DeleteFile() {
    ColoringBookAudioManager::PlayHint();
    const auto pictures = SavedPictures::OfRunningGame();
    // Only one of our own saved pictures is ever deleted, whatever the path says.
    if (pictures && !selectedPath.empty() && pictures->Owns(selectedPath)) {
        std::error_code ec;
        // With the error code a failure does not throw; it is logged, and the file shows up again
        // in the refilled list. A file already gone is not an error.
        std::filesystem::remove(selectedPath, ec);
        if (ec) engine::Log::Warning("cannot delete " + selectedPath + ": " + ec.message());
    }
    // Forgotten even when the delete failed, so ViewFile cannot open a stale path afterwards.
    selectedPath.clear();
    ClearList();
    FillList();
    if (contextMenu) contextMenu->SetActive(false);
}

void GalleryController::ClearList() {
    // Must come first: LoadThumbnails holds pointers to the entries and would otherwise reach for
    // destroyed ones on a later frame.
    StopAllCoroutines();
    for (engine::GameObject* entry : instancesList) {
        entry->SetActive(false);  // gone from the list at once; the destroy follows at the end of the frame
        engine().Destroy(entry);
    }
    instancesList.clear();
    btnInstance = nullptr;
}

void GalleryController::CancelContextMenu() {
    ColoringBookAudioManager::PlayHint();
    if (contextMenu) contextMenu->SetActive(false);
}

}  // namespace game::colouring
