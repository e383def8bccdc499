#include "game/colouring/scenes/ColoringBookScenes.h"

#include <iterator>

#include "game/colouring/Persistent.h"

namespace game::colouring {

namespace {
constexpr const char* NAMES[] = {Persistent::MAIN_MENU_SCENE_NAME, Persistent::CHOOSE_PIC_SCENE_NAME,
                                 Persistent::PAINT_PIC_SCENE_NAME, Persistent::DONE_PIC_SCENE_NAME,
                                 Persistent::GALLERY_SCENE_NAME};
}  // namespace

void RegisterColoringBookScenes(engine::SceneManager& scenes) {
    scenes.Register(Persistent::MAIN_MENU_SCENE_NAME, BuildMainMenuScene);
    scenes.Register(Persistent::CHOOSE_PIC_SCENE_NAME, BuildChoosePictureScene);
    scenes.Register(Persistent::PAINT_PIC_SCENE_NAME, BuildColoringScene);
    scenes.Register(Persistent::DONE_PIC_SCENE_NAME, BuildDonePictureScene);
    scenes.Register(Persistent::GALLERY_SCENE_NAME, BuildGalleryScene);
}

const char* const* ColoringBookSceneNames(int& count) {
    count = static_cast<int>(std::size(NAMES));
    return NAMES;
}

}  // namespace game::colouring
