#pragma once
// The colouring book's picture store: which picture is being coloured and which saved files are being
// shown or continued, carried across the book's scenes on the object named "Persistent". It removes
// itself as soon as a scene outside the book loads.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/colouring/BookLifetime.h"

namespace game::colouring {

class Persistent : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "Persistent";
    static constexpr const char* IMAGEPREFIX = "image";
    static constexpr const char* WHITESUFFIX = "_1";
    static constexpr const char* OUTLINESUFFIX = "_2";
    static constexpr const char* SAVE_FILE_NAME = "imageduzorez_";
    static constexpr const char* SAVE_FILE_EXT = ".png";
    static constexpr const char* MAIN_MENU_SCENE_NAME = "ColoringBookMainMenu";
    static constexpr const char* CHOOSE_PIC_SCENE_NAME = "ColoringBookChoosePicture";
    static constexpr const char* PAINT_PIC_SCENE_NAME = "ColoringBookColoring";
    static constexpr const char* DONE_PIC_SCENE_NAME = "ColoringBookDonePicture";
    static constexpr const char* GALLERY_SCENE_NAME = "ColoringBookGallery";
    // Where the picture resources live in the asset folder.
    static constexpr const char* PICTURE_FOLDER = "colouring/pictures/";
    // Pictures 1 .. PICTURE_COUNT can be chosen; 0 is the blank page of free drawing.
    static constexpr int PICTURE_COUNT = 12;
    static constexpr int PICTURE_WIDTH = 720;
    static constexpr int PICTURE_HEIGHT = 1200;

    int selectedImage = 0;
    std::string donePicPath;   // the file last saved or viewed
    std::string savedPicPath;  // the file being continued
    static std::string lastScene;

    static Persistent* instance;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetSelectedImageAndPaint(int i);
    void PaintSavedImage(const std::string& path, int num);

    // The resource path of picture n with the given suffix ("colouring/pictures/image4_1").
    static std::string PicturePath(int n, const char* suffix);
    static bool IsColoringBookScene(const std::string& sceneName);
    // Adds the store to a colouring-book scene being built unless one lives already.
    static void Ensure(engine::Scene& scene);

  private:
    BookLifetime lifetime_;
};

}  // namespace game::colouring
