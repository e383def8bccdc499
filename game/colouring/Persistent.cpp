/*
 * Keeps one store object that carries the chosen picture and file paths from scene to scene. The
 * choosing methods fill in the fields first and then change scene, so the painting scene finds
 * them ready.
 */
#include "game/colouring/Persistent.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/colouring/MyUtils.h"
#include "game/frame/Constants.h"

namespace game::colouring {

Persistent* Persistent::instance = nullptr;
std::string Persistent::lastScene;

void Persistent::Awake() {
    if (instance && instance != this) {
        // A later copy removes its whole object, so the first store and its choices survive.
        engine().Destroy(&gameObject());
        return;
    }
    BindInstance(instance);
}

void Persistent::OnEnable() {
    // Keeps a duplicate awaiting destruction from attaching to the book's lifetime.
    if (instance == this) lifetime_.Attach(*this);
}

void Persistent::OnDisable() {
    lifetime_.Detach();
}

void Persistent::SetSelectedImageAndPaint(int i) {
    selectedImage = i;
    MyUtils::ChangeScene(PAINT_PIC_SCENE_NAME);
}

void Persistent::PaintSavedImage(const std::string& path, int num) {
    selectedImage = num;
    savedPicPath = path;
    MyUtils::ChangeScene(PAINT_PIC_SCENE_NAME);
}

std::string Persistent::PicturePath(int n, const char* suffix) {
    return std::string(PICTURE_FOLDER) + IMAGEPREFIX + std::to_string(n) + suffix;
}

bool Persistent::IsColoringBookScene(const std::string& sceneName) {
    // The mark may stand anywhere in the name.
    return sceneName.find(Constants::COLORING_BOOK_MARK) != std::string::npos;
}

void Persistent::Ensure(engine::Scene& scene) {
    if (instance) return;
    scene.CreateObject(OBJECT_NAME).AddComponent<Persistent>();
}

}  // namespace game::colouring
