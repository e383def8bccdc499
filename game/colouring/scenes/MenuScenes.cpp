// The book's screens around the colouring screen: main menu, picture chooser, gallery, done picture.
#include <algorithm>
#include <string>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LongPress.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/DonePictureController.h"
#include "game/colouring/GalleryController.h"
#include "game/colouring/MainMenuController.h"
#include "game/colouring/MyUtils.h"
#include "game/colouring/Persistent.h"
#include "game/colouring/SelectImageScreen.h"
#include "game/colouring/scenes/ColoringBookKit.h"
#include "game/colouring/scenes/ColoringBookScenes.h"

namespace game::colouring {

using engine::Color;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

// 400 / 720 is 0.555, and 1200 times that is 667, so the picture's proportions are kept. The scale
// factors of the chooser and the gallery are derived from the width.
constexpr Vector2 THUMB{400, 667};  // a picture's thumbnail (720 x 1200 at 0.555)
constexpr float GRID_GAP = 40.0f;
// Height kept free above the lists for the title bar.
constexpr float HEADER = 240.0f;

// A tall scroll list of two thumbnails per row; returns its content.
engine::GameObject& ThumbnailGrid(engine::GameObject& canvas, int count) {
    // Rounds up, so an odd last picture gets a row of its own: 5 pictures make 3 rows, and 0 make
    // none.
    const int rows = (count + 1) / 2;
    // A row is 747 high: the thumbnail, 40 for its frame and a gap of 40. Three rows give 3 x 747
    // + 40 = 2281. This must match the row step in GridPlace.
    const float height = static_cast<float>(rows) * (THUMB.y + GRID_GAP + 40.0f) + GRID_GAP;
    // The list is 240 shorter than the canvas and moved down by half of that, so all the height it
    // loses comes off the top, under the header.
    auto& scroll = engine::ui::CreateScrollView(canvas, "List", Anchors::Stretch(), {0, -HEADER},
                                                {0, -HEADER * 0.5f}, false, {0, height});
    scroll.horizontal = false;
    return scroll.content->gameObject();
}

// Place of a thumbnail in the two-column list, counted from 1. Index 1 gives (-230, -40), index 2
// gives (230, -40) and index 3 starts the next row at (-230, -787). Index 0 would land on top of
// index 2, so callers must start at 1.
Vector2 GridPlace(int index) {
    const int i = index - 1;
    // Half a thumbnail plus 30 to either side of the middle. The frames are 440 wide and their
    // centres 460 apart, which leaves 20 between them.
    const float x = (i % 2 == 0 ? -1.0f : 1.0f) * (THUMB.x * 0.5f + GRID_GAP * 0.5f + 10.0f);
    const float y = -GRID_GAP - static_cast<float>(i / 2) * (THUMB.y + GRID_GAP + 40.0f);
    return {x, y};
}

// A framed thumbnail button; its first child shows the picture.
engine::Button& Thumbnail(engine::GameObject& content, std::string name, int index) {
    auto& assets = engine::AssetRegistry::Get();
    auto& button = engine::ui::CreateButton(content, std::move(name), assets.GetSprite("ui/panel"),
                                            Anchors::Top(), {THUMB.x + 40, THUMB.y + 40}, GridPlace(index));
    // Inset by 32 on each side of the 440 x 707 frame, leaving 376 x 643. With its aspect
    // preserved, a 720 x 1200 picture fills the width and is about 627 high.
    auto& picture =
        engine::ui::CreateImage(button.gameObject(), "Picture", nullptr, Anchors::Stretch(), {-64, -64});
    // Touches must reach the button behind the picture.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    return button;
}

engine::GameObject& Header(engine::GameObject& canvas, const std::string& title) {
    auto& assets = engine::AssetRegistry::Get();
    // 10 taller than the space the list leaves free, so no slit shows between the bar and the
    // list.
    auto& bar = engine::ui::CreateImage(canvas, "Header", assets.GetSprite("ui/hud/top_bar"),
                                        Anchors::StretchTop(), {0, HEADER + 10});
    bar.raycastTarget = false;
    Title(canvas, title, -50);
    return bar.gameObject();
}

}  // namespace

// The controller is added first because the button callbacks refer to it. They capture the
// component itself through a reference, so it has to live as long as the buttons, which it does on
// the same canvas.
void BuildMainMenuScene(engine::Scene& scene) {
    engine::GameObject& canvas = BeginBookScene(scene);
    auto& menu = canvas.AddComponent<MainMenuController>();
    auto& assets = engine::AssetRegistry::Get();
    auto& cover = engine::ui::CreateImage(canvas, "Cover", assets.GetSprite(UiArt("cover")), Anchors::Top(),
                                          {900, 640}, {0, -90});
    cover.raycastTarget = false;
    cover.preserveAspect = true;
    WideButton(canvas, "buttonPictures", "menu_pictures", "Pictures", Anchors::Center(), {0, -40},
               [&menu] { menu.LoadScene(Persistent::CHOOSE_PIC_SCENE_NAME); });
    WideButton(canvas, "buttonCreateOwn", "menu_free", "Draw", Anchors::Center(), {0, -290},
               [&menu] { menu.CreateOwn(); });
    WideButton(canvas, "buttonGallery", "menu_gallery", "Gallery", Anchors::Center(), {0, -540},
               [&menu] { menu.LoadScene(Persistent::GALLERY_SCENE_NAME); });
    RoundButton(
        canvas, "buttonExit", "page_home", Anchors::BottomLeft(), {40, 40}, [&menu] { menu.OnButton_Exit(); },
        170);

    // The sound switches fold out of the speaker button.
    RoundButton(
        canvas, "buttonSoundPanel", "menu_sound", Anchors::BottomRight(), {-40, 40},
        [&menu] { menu.ToggleSoundPanel(); }, 170);
    // Starts at 230, just above the speaker button, which ends at 210. Its two switches, 170 high
    // and 200 apart, take 370 of its 400 units.
    auto& panel =
        engine::ui::CreateRect(canvas, "SoundPanel", Anchors::BottomRight(), {170, 400}, {-40, 230});
    auto& buttons = engine::ui::CreateRect(panel.gameObject(), "Buttons", Anchors::Stretch(), {});
    // These must be set before the buttons are created, since the buttons take their first sprite
    // from them.
    menu.musicOnSprite = assets.GetSprite("ui/hud/music_on");
    menu.musicOffSprite = assets.GetSprite("ui/hud/music_off");
    menu.sfxOnSprite = assets.GetSprite("ui/hud/sound_on");
    menu.sfxOffSprite = assets.GetSprite("ui/hud/sound_off");
    auto& music =
        engine::ui::CreateButton(buttons.gameObject(), "buttonMusic", menu.musicOnSprite, Anchors::Top(),
                                 {170, 170}, {0, 0}, [&menu] { menu.ToggleMusic(); });
    auto& sfx = engine::ui::CreateButton(buttons.gameObject(), "buttonSfx", menu.sfxOnSprite, Anchors::Top(),
                                         {170, 170}, {0, -200}, [&menu] { menu.ToggleSfx(); });
    // The controller keeps the images of the buttons, next to the on and off sprites that belong
    // on them.
    menu.musicBtn = music.gameObject().GetComponent<engine::Image>();
    menu.sfxBtn = sfx.gameObject().GetComponent<engine::Image>();
    // The animator sits on the panel and not on the buttons, so one controller file drives the
    // whole fold-out.
    menu.SoundPanelAnimator = &panel.gameObject().AddComponent<engine::Animator>(
        scene.engine().System<engine::AnimationSystem>().LoadController(
            assets.root() / "animation/colouring/sound_panel.json"));
}

// The number of pictures is fixed, so the list gets its full height at once. The chooser makes its
// entries through the template below.
void BuildChoosePictureScene(engine::Scene& scene) {
    engine::GameObject& canvas = BeginBookScene(scene);
    auto& chooser = canvas.AddComponent<SelectImageScreen>();
    chooser.numImages = Persistent::PICTURE_COUNT;
    // 400 / 720, about 0.556: the factor from a full picture to its thumbnail.
    chooser.scaleFactor = THUMB.x / static_cast<float>(Persistent::PICTURE_WIDTH);
    chooser.content = &ThumbnailGrid(canvas, chooser.numImages);
    // Expects numbers counted from 1, as GridPlace does; the same number goes into the entry's
    // name.
    chooser.entryTemplate = [](engine::GameObject& content, int i) -> engine::Button& {
        return Thumbnail(content, "picture" + std::to_string(i), i);
    };
    Header(canvas, "Pick a picture");
    RoundButton(canvas, "buttonGoHome", "page_back", Anchors::TopLeft(), {24, -40},
                [&chooser] { chooser.GoHome(); });
}

// Unlike the chooser, the number of saved pictures is not known here, so the list starts empty and
// each new entry makes room for itself.
void BuildGalleryScene(engine::Scene& scene) {
    engine::GameObject& canvas = BeginBookScene(scene);
    auto& gallery = canvas.AddComponent<GalleryController>();
    gallery.scaleFactor = THUMB.x / static_cast<float>(Persistent::PICTURE_WIDTH);
    // No rows yet, so the content starts only 40 high.
    auto& content = ThumbnailGrid(canvas, 0);
    gallery.content = &content;
    // Makes entry i, counted from 1, and raises the content's height if the entry needs more.
    // Entry 1 asks for 40 + 667 + 80 + 40 = 827, entry 2 for the same, and entry 3 for 1574.
    // Taking the larger value means the list never shrinks, whatever order the entries come in.
    gallery.entryTemplate = [](engine::GameObject& list, int i) -> engine::GameObject& {
        engine::Button& entry = Thumbnail(list, "savedPicture" + std::to_string(i), i);
        entry.gameObject().AddComponent<engine::LongPress>();
        // The list grows with its entries.
        if (auto* rect = list.GetComponent<engine::RectTransform>())
            rect->sizeDelta.y = std::max(rect->sizeDelta.y, -GridPlace(i).y + THUMB.y + 2 * GRID_GAP + 40.0f);
        return entry.gameObject();
    };
    Header(canvas, "My pictures");
    // Goes back without the controller, so this callback captures nothing.
    RoundButton(canvas, "buttonGoHome", "page_back", Anchors::TopLeft(), {24, -40}, [] {
        ColoringBookAudioManager::PlayHint();
        MyUtils::ChangeScene(Persistent::MAIN_MENU_SCENE_NAME);
    });
    auto& assets = engine::AssetRegistry::Get();
    // Covers the whole canvas with a dim sheet, with the card of actions in its middle.
    auto& menu = engine::ui::CreateImage(canvas, "contextMenu", nullptr, Anchors::Stretch(), {}, {},
                                         Color::Hex(0x3A2E4F, 0.55f));
    auto& card = engine::ui::CreateImage(menu.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                         Anchors::Center(), {880, 900});
    WideButton(card.gameObject(), "buttonLoadFile", "menu_free", "Colour", Anchors::Top(), {0, -60},
               [&gallery] { gallery.LoadFile(); });
    WideButton(card.gameObject(), "buttonViewFile", "menu_view", "Look", Anchors::Top(), {0, -290},
               [&gallery] { gallery.ViewFile(); });
    WideButton(card.gameObject(), "buttonDeleteFile", "menu_delete", "Delete", Anchors::Top(), {0, -520},
               [&gallery] { gallery.DeleteFile(); });
    RoundButton(card.gameObject(), "buttonCancelContextMenu", "page_close", Anchors::TopRight(), {20, 20},
                [&gallery] { gallery.CancelContextMenu(); });
    // Hidden until it is needed; the gallery receives the pointer to show and hide it.
    menu.gameObject().SetActive(false);
    gallery.contextMenu = &menu.gameObject();
}

void BuildDonePictureScene(engine::Scene& scene) {
    engine::GameObject& canvas = BeginBookScene(scene);
    auto& done = canvas.AddComponent<DonePictureController>();
    auto& assets = engine::AssetRegistry::Get();
    auto& frame = engine::ui::CreateImage(canvas, "Frame", assets.GetSprite("ui/panel"), Anchors::Center(),
                                          {800, 1300}, {0, 90});
    frame.raycastTarget = false;
    // Has no sprite yet. The controller gets this image through doneQuad, and the preserved aspect
    // keeps whatever is shown undistorted inside the 760 x 1260 space.
    auto& picture =
        engine::ui::CreateImage(frame.gameObject(), "doneQuad", nullptr, Anchors::Stretch(), {-40, -40});
    picture.preserveAspect = true;
    picture.raycastTarget = false;
    done.doneQuad = &picture;
    Title(canvas, "Well done!", -40);
    RoundButton(
        canvas, "buttonGoBack", "page_back", Anchors::Bottom(), {-260, 50}, [&done] { done.GoBack(); }, 190);
    RoundButton(
        canvas, "buttonMainMenu", "page_home", Anchors::Bottom(), {0, 50}, [&done] { done.MainMenu(); }, 190);
    RoundButton(
        canvas, "buttonGallery", "menu_gallery", Anchors::Bottom(), {260, 50}, [&done] { done.Gallery(); },
        190);
}

}  // namespace game::colouring
