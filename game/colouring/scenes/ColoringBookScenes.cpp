/*
 * Lists the book's scenes, each name paired with the function that builds it, and supplies their
 * background colour.
 */
#include "game/colouring/scenes/ColoringBookScenes.h"

#include "game/colouring/Persistent.h"
#include "game/colouring/scenes/ColoringBookKit.h"

namespace game::colouring {

const std::vector<BookScene>& ColoringBookScenes() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<BookScene> scenes = {
        {Persistent::MAIN_MENU_SCENE_NAME, BuildMainMenuScene},
        {Persistent::CHOOSE_PIC_SCENE_NAME, BuildChoosePictureScene},
        {Persistent::PAINT_PIC_SCENE_NAME, BuildColoringScene},
        {Persistent::DONE_PIC_SCENE_NAME, BuildDonePictureScene},
        {Persistent::GALLERY_SCENE_NAME, BuildGalleryScene},
    };
    return scenes;
}

engine::Color ColoringBookBackground() {
    return PAGE;
}

}  // namespace game::colouring
