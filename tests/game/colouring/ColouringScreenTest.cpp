// The colouring screen through the real touch path: bucket taps, brush strokes, the eraser, undo and
// saving, down to the pixels of the painted picture.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/AtomicFile.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/colouring/BrushPool.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/GalleryController.h"
#include "game/colouring/SavedPictures.h"
#include "game/colouring/UIManager.h"
#include "tests/game/colouring/ColouringFixture.h"

namespace {

using engine::Color;
using engine::Color32;
using game::colouring::ColoringBookGameController;
using game::colouring::Painter;
using game::colouring::Persistent;
using Mode = ColoringBookGameController::Mode;

// Picture 3 (the cat): a pixel between the eyes inside the head, and one in the open page outside it.
constexpr int HEAD_X = 360, HEAD_Y = 820;
// Lies outside the head's outline, so it must still be white after a fill that starts inside.
constexpr int PAGE_X = 60, PAGE_Y = 1100;
constexpr Color32 WHITE{255, 255, 255, 255};

// A stroke's inside is exactly the chosen colour: the tinted stamps and their soft rims never leave it a
// rounding step away.
bool Painted(Color32 shown, Color wanted) {
    return shown == Color32::From(wanted);
}

// Adds nothing to the fixture and only names the suite. Nothing boots the game automatically, so
// each test begins with OpenPicture or Boot.
struct ColouringScreen : test::ColouringFixture {};

TEST_F(ColouringScreen, ABucketTapFillsTheRegionAndUndoGivesBackTheExactPixels) {
    OpenPicture(3);
    Painter& p = painter();
    // A copy of the whole picture, not a view of it, so it keeps the old pixels while the canvas
    // is painted over.
    const std::vector<Color32> before = p.CanvasPicture()->GetPixels32();
    EXPECT_EQ(before, p.startTexture->GetPixels32())
        << "the canvas opens on the start picture, pixel for pixel";
    controller().ChangeMode(Mode::Fill);
    p.ChangeColor(Color::Hex(0x4AA3FF));
    TapPixel(HEAD_X, HEAD_Y);
    EXPECT_EQ(Shown(HEAD_X, HEAD_Y), Color32::From(Color::Hex(0x4AA3FF)));
    // Forty pixels from the tap, to show that the colour spread through the region and did not
    // stop at the touched pixel.
    EXPECT_EQ(Shown(HEAD_X + 40, HEAD_Y), Color32::From(Color::Hex(0x4AA3FF)));
    EXPECT_EQ(Shown(PAGE_X, PAGE_Y), WHITE) << "the fill stays inside the head's outline";
    EXPECT_EQ(p.undoList.size(), 1u);
    p.Undo();
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), before);
    EXPECT_TRUE(p.undoList.empty());
    auto* message = (*t)->Find("undoText")->GetComponentInChildren<engine::Text>(true);
    // The message already appears after the undo that empties the list, not just on an undo that
    // finds it empty.
    EXPECT_EQ(message->text, Painter::NO_MORE_UNDO);
}

TEST_F(ColouringScreen, TapsOnALineChangeNothingAndTheRegionsOwnColourStillMakesAStep) {
    OpenPicture(3);
    Painter& p = painter();
    controller().ChangeMode(Mode::Fill);
    int lineX = HEAD_X, lineY = HEAD_Y;
    // Searches the start picture for fully opaque black, the colour of the lines. The loop has no
    // bound of its own, so it counts on picture 3 having such a pixel to the right of the seed.
    while (p.startTexture->GetPixel32(lineX, lineY) != Color32{0, 0, 0, 255})
        ++lineX;  // right to the head's rim
    const auto before = p.CanvasPicture()->GetPixels32();
    TapPixel(lineX, lineY);
    EXPECT_TRUE(p.undoList.empty());
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), before);
    // The head is still white, so this fill leaves every pixel equal to before and yet adds a
    // step. A step stands for an accepted tap, not for a visible change, while the tap on the line
    // above added none.
    p.ChangeColor(Color::White());
    TapPixel(HEAD_X, HEAD_Y);
    EXPECT_EQ(p.undoList.size(), 1u);
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), before);
    // Black is kept for the lines; choosing it gives the near-black, which fills.
    p.ChangeColor(Color::Black());
    TapPixel(HEAD_X, HEAD_Y);
    EXPECT_EQ(Shown(HEAD_X, HEAD_Y), Color32::From(Painter::NEAR_BLACK));
}

TEST_F(ColouringScreen, AStrokePaintsAlongTheFingerAndTheEraserReturnsToTheColourAfterwards) {
    OpenPicture(0);
    Painter& p = painter();
    const Color red = Color::Hex(0xFF6B6B);
    p.ChangeColor(red);
    // No mode is chosen first, so this relies on the screen opening with the brush.
    Stroke({100, 600}, {600, 600});
    EXPECT_EQ(p.undoList.size(), 1u) << "one step per stroke";
    // The touch samples fall at 100, 183, 266, 350, 433, 516 and 600. Checking 250 and 400, which
    // lie between samples, shows that the stroke is filled in along the way and not just stamped
    // where the finger was seen.
    for (int x : {100, 250, 400, 600}) EXPECT_TRUE(Painted(Shown(x, 600), red)) << x;
    EXPECT_EQ(Shown(350, 900), WHITE);
    EXPECT_FALSE(p.brushPool->FirstActive()) << "the stamps go back after the stroke";

    p.ChangeColorToWhite();
    EXPECT_TRUE(p.isEraser);
    // Rubs out only the middle of the red stroke: 350 lies inside the erased stretch and turns
    // white, while 120 is far enough from it to stay red.
    Stroke({300, 600}, {400, 600});
    EXPECT_EQ(Shown(350, 600), WHITE);
    EXPECT_TRUE(Painted(Shown(120, 600), red));
    // Going to the bucket and back is what ends erasing. The red chosen before the eraser has to
    // be remembered meanwhile, since the last check expects it back without a new choice.
    controller().ChangeMode(Mode::Fill);
    controller().ChangeMode(Mode::Brush);
    EXPECT_FALSE(p.isEraser);
    EXPECT_EQ(Color32::From(p.selectedColor), Color32::From(red));
}

TEST_F(ColouringScreen, ASingleTouchSamplePlacesOneStampAndTouchesFromTheColourRowNeverPaint) {
    OpenPicture(0);
    Painter& p = painter();
    Touch(engine::TouchPhase::Began, ScreenOf(300, 500));
    int active = 0;
    // Counted while the finger is still down, because the stamps go back to the pool when the
    // stroke ends and the count would then be zero.
    for (auto* stamp : p.brushPool->stamps) active += stamp->activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
    Touch(engine::TouchPhase::Ended, ScreenOf(300, 500));
    EXPECT_EQ(p.undoList.size(), 1u);

    // A touch that begins on a colour button and slides over the picture leaves it as it was.
    const auto before = p.CanvasPicture()->GetPixels32();
    auto* button = (*t)->Find("color3");
    const engine::Vector2 onRow = *button->GetComponent<engine::RectTransform>()->ScreenPoint();
    Touch(engine::TouchPhase::Began, onRow);
    // These moves cross the picture from x 200 to 400, where a stroke begun on the picture would
    // paint. What decides is where the touch began, not where it is now.
    for (int i = 0; i < 6; ++i) Touch(engine::TouchPhase::Moved, ScreenOf(200 + 40 * i, 700));
    Touch(engine::TouchPhase::Ended, ScreenOf(440, 700));
    t->Frames(1);
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), before);
}

TEST_F(ColouringScreen, AFullUndoStackDropsTheOldestStep) {
    OpenPicture(3);
    Painter& p = painter();
    // A low limit lets five fills overflow the list by two.
    p.maxUndoSteps = 3;
    controller().ChangeMode(Mode::Fill);
    // Neighbouring colours differ, so each fill changes the head and every saved state can be told
    // from the next.
    const Color colours[] = {Color::Hex(0xFF6B6B), Color::Hex(0xFFCF3F), Color::Hex(0x7ED957),
                             Color::Hex(0x4AA3FF), Color::Hex(0xB28DFF)};
    std::vector<std::vector<Color32>> states;
    for (const Color& c : colours) {
        p.ChangeColor(c);
        TapPixel(HEAD_X, HEAD_Y);
        // Entry i is the picture after fill i, counted from 0, so the last one, states[4], is what
        // the canvas shows when the undoing starts.
        states.push_back(p.CanvasPicture()->GetPixels32());
    }
    EXPECT_EQ(p.undoList.size(), 3u);
    p.Undo();
    auto* message = (*t)->Find("undoText")->GetComponentInChildren<engine::Text>(true);
    // Three steps were kept and one has just been used. The text is read again from the same
    // component after later undos.
    EXPECT_EQ(message->text, "2 undo steps left");
    p.Undo();
    p.Undo();
    // Three undos lead from states[4] through states[3] and states[2] to states[1]. The steps that
    // led back to states[0] and the blank picture were the oldest and are gone.
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), states[1]) << "back to the state after the dropped steps";
    // One undo more than there are steps: it must leave the picture alone and only report that
    // nothing is left.
    p.Undo();
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), states[1]);
    EXPECT_EQ(message->text, Painter::NO_MORE_UNDO);
}

TEST_F(ColouringScreen, ClearingShowsTheBlankPictureAndCanBeUndone) {
    OpenPicture(3);
    Painter& p = painter();
    controller().ChangeMode(Mode::Fill);
    TapPixel(HEAD_X, HEAD_Y);
    const auto filled = p.CanvasPicture()->GetPixels32();
    // Clearing is itself a step on top of the fill, so a single undo has to bring back the filled
    // head, not the picture from before the fill. The cleared canvas is compared with the start
    // picture, so the line art must survive.
    p.ClearTexture();
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), p.startTexture->GetPixels32());
    p.Undo();
    EXPECT_EQ(p.CanvasPicture()->GetPixels32(), filled);
}

TEST_F(ColouringScreen, ASavedPictureComesFirstInTheGalleryReopensWithItsPixelsAndCanBeDeleted) {
    OpenPicture(3);
    Painter& p = painter();
    controller().ChangeMode(Mode::Fill);
    TapPixel(HEAD_X, HEAD_Y);
    const auto painted = p.CanvasPicture()->GetPixels32();
    p.WriteImageToFile();
    // Saving moves on to the finished-picture scene, and these frames let the change take place
    // before the scene name is read.
    t->Frames(3);
    EXPECT_EQ((*t)->scenes().activeSceneName(), Persistent::DONE_PIC_SCENE_NAME);
    // The 3 is the picture number and the 1 the first free save number in the new temporary
    // folder.
    const auto file = dir.path / "ColoringBook" / "imageduzorez_3_1.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(Persistent::instance->donePicPath, file.string());

    // A second save of the same picture never overwrites the first.
    Persistent::instance->SetSelectedImageAndPaint(3);
    t->Frames(3);
    // The painter is looked up again here, because p was found in the colouring scene that has
    // since been replaced.
    painter().WriteImageToFile();
    t->Frames(3);
    EXPECT_TRUE(std::filesystem::exists(dir.path / "ColoringBook" / "imageduzorez_3_2.png"));

    Load(Persistent::GALLERY_SCENE_NAME, 5);
    auto* gallery = (*t)->FindObjectOfType<game::colouring::GalleryController>();
    ASSERT_EQ(gallery->instancesList.size(), 2u);
    // The second save is the newer one, so it comes before the first.
    EXPECT_EQ(gallery->sortedFiles[0].filename(), "imageduzorez_3_2.png");
    gallery->OpenForColouring(file.string());
    t->Frames(4);
    EXPECT_EQ((*t)->scenes().activeSceneName(), Persistent::PAINT_PIC_SCENE_NAME);
    // PNG is lossless, so the reopened canvas can be held to full equality with the pixels copied
    // before saving.
    EXPECT_EQ(painter().CanvasPicture()->GetPixels32(), painted)
        << "the saved picture reopens pixel for pixel";

    Load(Persistent::GALLERY_SCENE_NAME, 5);
    // The gallery scene was left and loaded anew, so the earlier pointer must not be used any
    // more.
    gallery = (*t)->FindObjectOfType<game::colouring::GalleryController>();
    // DeleteFile takes no argument and works on the selected path. The test sets that path and
    // opens the menu by hand, then expects the file and its entry to go, the menu to close and the
    // second save to remain.
    gallery->selectedPath = file.string();
    gallery->contextMenu->SetActive(true);
    gallery->DeleteFile();
    t->Frames(2);
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(gallery->instancesList.size(), 1u);
    EXPECT_FALSE(gallery->contextMenu->activeSelf());
}

TEST_F(ColouringScreen, StrokesKeepTheExactColourAtEveryBrushSize) {
    OpenPicture(0);
    Painter& p = painter();
    const struct {
        float size;
        Color colour;
    } strokes[] = {{0.3f, Color::Hex(0xFF6B6B)}, {0.55f, Color::Hex(0x4AA3FF)}, {0.9f, Color::Hex(0x7A4E9E)},
                   {1.4f, Color::Hex(0xC68B59)}, {0.55f, Color::Hex(0x010203)}, {1.4f, Color::Hex(0x7ED957)}};
    int row = 150;
    for (const auto& stroke : strokes) {
        p.ChangeBrushSize(stroke.size);
        p.ChangeColor(stroke.colour);
        // Slanted, over a few samples, crossing the stroke before it: rims overlap paint.
        Stroke({80, static_cast<float>(row)}, {640, static_cast<float>(row + 120)}, 9);
        // Each stroke is checked right after it is painted, before the next one, 90 rows further,
        // can cover part of it. The range stays 40 pixels inside both ends.
        for (int x = 120; x <= 600; x += 40) {
            // The height of the slanted line at x, in whole numbers: with row 150, x 120 gives 150
            // + 8 and x 360, halfway along, gives 150 + 60.
            const int y = row + (x - 80) * 120 / 560;
            const Color32 shown = Shown(x, y);
            EXPECT_TRUE(Painted(shown, stroke.colour))
                << "size " << stroke.size << " at " << x << "," << y << ": " << int{shown.r} << ","
                << int{shown.g} << "," << int{shown.b} << "," << int{shown.a};
        }
        row += 90;
    }
}

TEST_F(ColouringScreen, TheBrushSizePanelPopsUpOnlyWhenTheBrushIsPressed) {
    OpenPicture(3);
    engine::GameObject* panel = (*t)->FindObjectOfType<game::colouring::UIManager>()->brushSizePanel;
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->activeInHierarchy()) << "the picture opens with nothing over its bottom";
    auto* brush = (*t)->Find("buttonBrush")->GetComponent<engine::RectTransform>();
    Touch(engine::TouchPhase::Began, *brush->ScreenPoint());
    Touch(engine::TouchPhase::Ended, *brush->ScreenPoint());
    t->Frames(1);
    EXPECT_TRUE(panel->activeInHierarchy());
    // Painting is the only thing done between the two panel checks, so the stroke itself must be
    // what hides it.
    Stroke({100, 600}, {300, 600});
    EXPECT_FALSE(panel->activeInHierarchy()) << "painting puts the panel away";
}

TEST_F(ColouringScreen, TheBrightnessSliderShowsItsFullValueWithTheKnobAtTheBrightEnd) {
    OpenPicture(3);
    auto* wheelButton = (*t)->Find("buttonColorPicker")->GetComponent<engine::RectTransform>();
    // The slider belongs to the colour wheel panel, so that has to be opened by its button before
    // the slider can be expected to be active.
    Touch(engine::TouchPhase::Began, *wheelButton->ScreenPoint());
    Touch(engine::TouchPhase::Ended, *wheelButton->ScreenPoint());
    t->Frames(2);
    engine::GameObject* sliderObject = (*t)->Find("Brightness");
    ASSERT_TRUE(sliderObject && sliderObject->activeInHierarchy());
    auto* slider = sliderObject->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    const engine::Vector2 knob = *slider->handleRect->ScreenPoint();
    auto* track = sliderObject->GetComponent<engine::RectTransform>();
    // Both ends of the track are taken from its own rectangle and converted to screen points, so
    // they can be compared with the knob whatever the layout's scale.
    const engine::Vector2 left = track->LocalToScreen().Apply({track->rect().x, 0});
    const engine::Vector2 right = track->LocalToScreen().Apply({track->rect().x + track->rect().width, 0});
    EXPECT_GT(knob.x, left.x + (right.x - left.x) * 0.85f) << "the knob sits at the bright end";
    // The wheel opens on full red: its marker on the rim to the right of the centre, not in the white.
    auto* disc = (*t)->Find("ColorWheel")->GetComponent<engine::RectTransform>();
    const engine::Vector2 marker = *(*t)->Find("Knob")->GetComponent<engine::RectTransform>()->ScreenPoint();
    const engine::Vector2 centre = *disc->ScreenPoint();
    // The track's length on screen serves as the yardstick here: for a track 400 pixels long the
    // marker must be more than 160 pixels right of the centre.
    EXPECT_GT(marker.x - centre.x, 0.4f * (right.x - left.x));
    EXPECT_NEAR(marker.y, centre.y, 2.0f);
}

TEST_F(ColouringScreen, TheBookRemovesItsLongLivedObjectsWhenThePlayerLeaves) {
    Boot();
    Load(Persistent::MAIN_MENU_SCENE_NAME);
    ASSERT_NE(Persistent::instance, nullptr);
    Load(Persistent::GALLERY_SCENE_NAME);
    EXPECT_NE(Persistent::instance, nullptr) << "the picture store survives the book's scenes";
    // The living room is outside the book. Both instance pointers must be null afterwards, so that
    // later code cannot follow them to objects that were removed.
    Load(game::Constants::LIVINGROOM);
    EXPECT_EQ(Persistent::instance, nullptr);
    EXPECT_EQ(game::colouring::ColoringBookAudioManager::instance, nullptr);
}

}  // namespace
