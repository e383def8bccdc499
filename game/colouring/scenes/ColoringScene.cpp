/*
 * Assembles the screen on which a picture is painted: a paper frame, a canvas quad with brush
 * stamps and outlines, a second camera that renders into a texture, and the tool interface.
 * BuildColoringScene fits the main camera first, then builds the world, which fills a Screen
 * struct with the painter, controller and input, and adds the UIManager before the interface
 * builders run. That order matters because button callbacks copy those pointers while being built,
 * so one that is still null then stays null in the callback. The builders in turn hand their
 * panels back to the UIManager and the painter.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/physics/QuadCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIFactory.h"
#include "game/colouring/BrushPool.h"
#include "game/colouring/BrushSizePanel.h"
#include "game/colouring/ColorBtn.h"
#include "game/colouring/ColorReceiver.h"
#include "game/colouring/ColorScrollView.h"
#include "game/colouring/ColorWheel.h"
#include "game/colouring/ColoringBookGameController.h"
#include "game/colouring/ColoringBookInputManager.h"
#include "game/colouring/Painter.h"
#include "game/colouring/Persistent.h"
#include "game/colouring/PinchZoom.h"
#include "game/colouring/UIManager.h"
#include "game/colouring/scenes/ColoringBookKit.h"
#include "game/colouring/scenes/ColoringBookScenes.h"
#include "game/frame/SceneKit.h"

namespace game::colouring {

using engine::Color;
using engine::Vector2;
using engine::ui::Anchors;
using Mode = ColoringBookGameController::Mode;

namespace {

// The canvas quad, the stamps and the texture camera's culling mask must agree on this layer, or
// paint would not reach the texture.
constexpr int CANVAS_LAYER = 8;
// Enlarges the quad in the world. FitPicture, the frame and the texture camera multiply by it too,
// so they stay in step when it changes.
constexpr float CANVAS_SCALE = 1.05f;
constexpr float TOP_BAR = 210.0f;      // canvas units at the top for the page buttons
// The colour row reaches up to 210 and the tool buttons from 220 to 390, so 430 leaves a gap of 40
// under the picture. Moving either row means changing this too.
constexpr float BOTTOM_BARS = 430.0f;  // tools row and colour row
constexpr float MARGIN = 16.0f;
constexpr int STAMP_DIAMETER = 64;
constexpr int STAMP_COUNT = 600;
constexpr float TOOL_GAP = 190.0f;

// The order here is the order of the buttons in the colour row. The row's length, its icon lists
// and its button names follow from the size, so a colour can be added here alone.
const std::vector<Color>& Palette() {
    static const std::vector<Color> colours = {
        Color::Hex(0xFF6B6B), Color::Hex(0xFF8FA8), Color::Hex(0xF6B7C8), Color::Hex(0xFFB347),
        Color::Hex(0xFFCF3F), Color::Hex(0xFFF1A8), Color::Hex(0x7ED957), Color::Hex(0x2FA84F),
        Color::Hex(0x8FD3C8), Color::Hex(0x9ADCF5), Color::Hex(0x4AA3FF), Color::Hex(0x2F5DCC),
        Color::Hex(0xB28DFF), Color::Hex(0x7A4E9E), Color::Hex(0xC68B59), Color::Hex(0x8A5A3C),
        Color::Hex(0xBDBDBD), Color::Hex(0x000000),
    };
    return colours;
}

// The camera view that shows the whole picture between the top bar and the bottom rows on this
// screen: the half height and the centre's height.
struct Fit {
    float orthographicSize;
    float centreY;
};

// Works in three steps: the share of the screen height left free by the bars, the view size at
// which the picture fills that share, then the shift that centres it there. With a 720 x 1200
// picture on a 1080 x 1920 screen the scale is 1, the free share is 1 - 672 / 1920 = 0.65, the
// size is 6.3 / 0.65 = 9.69 and the centre is at about -1.11.
Fit FitPicture(const engine::ScreenInfo& screen) {
    // At least one pixel each way, because a zero size would break both the logarithms and the
    // divisions below.
    const float w = static_cast<float>(std::max(1, screen.width));
    const float h = static_cast<float>(std::max(1, screen.height));
    // Pixels per canvas unit: the geometric mean of the width and height ratios to 1080 x 1920. A
    // 2160 x 1920 screen gives the square root of 2, about 1.41.
    const float uiScale = std::exp2(0.5f * std::log2(w / 1080.0f) + 0.5f * std::log2(h / 1920.0f));
    // 0.005 is half of the 0.01 world units that one picture pixel takes, so 1200 pixels give a
    // half height of 6 x 1.05 = 6.3.
    const float halfHeight = Persistent::PICTURE_HEIGHT * 0.005f * CANVAS_SCALE;
    const float halfWidth = Persistent::PICTURE_WIDTH * 0.005f * CANVAS_SCALE;
    // The floor of 0.2 keeps the division below finite and positive on screens where the bars
    // would take nearly the whole height.
    const float freeShare = std::max(0.2f, 1.0f - (TOP_BAR + BOTTOM_BARS + 2 * MARGIN) * uiScale / h);
    float size = halfHeight / freeShare;
    // Half the width is turned into the half height that would show it, plus 4 percent of air. On
    // 1080 x 1920 that is 3.78 x 1.78 x 1.04 = 6.99, less than 9.69, so the height decides there;
    // on a narrow screen this one wins.
    size = std::max(size, halfWidth * h / w * 1.04f);  // and never wider than the screen
    // The orthographic size is half the view's height, hence the factor 2.
    const float unitsPerPixel = 2.0f * size / h;
    const float top = (TOP_BAR + MARGIN) * uiScale * unitsPerPixel;
    const float bottom = (BOTTOM_BARS + MARGIN) * uiScale * unitsPerPixel;
    // The picture stays at height 0 and the camera moves instead. The bottom rows are taller than
    // the top bar, so the result is negative: the camera looks lower and the picture appears
    // higher on the screen.
    return {size, (top - bottom) * 0.5f};
}

// Carries the shared pointers from one builder to the next. It lives only while the scene is being
// built and owns nothing, so callbacks must copy the pointers out of it and never keep a reference
// to it.
struct Screen {
    Painter* painter = nullptr;
    ColoringBookGameController* controller = nullptr;
    ColoringBookInputManager* input = nullptr;
    UIManager* ui = nullptr;
    engine::Camera* camera = nullptr;
};

void BuildWorld(engine::Scene& scene, Screen& s) {
    auto& paperFrame = scene.CreateObject("PictureFrame");
    auto& frame = paperFrame.AddComponent<engine::SpriteRenderer>(engine::MakeRoundedRectSprite(
        96, 96, 30, {engine::Color32{255, 255, 255, 255}, engine::Color32{0x3A, 0x2E, 0x4F, 255}, 5.0f}));
    // Sliced drawing stretches the small 96 pixel sprite to the full frame while its rounded
    // corners keep their size.
    frame.drawMode = engine::SpriteDrawMode::Sliced;
    // 0.4 larger than the scaled canvas in both directions, so a rim of 0.2 shows on each side:
    // 7.96 x 13 around a canvas of 7.56 x 12.6.
    frame.size = {Persistent::PICTURE_WIDTH * 0.01f * CANVAS_SCALE + 0.4f,
                  Persistent::PICTURE_HEIGHT * 0.01f * CANVAS_SCALE + 0.4f};
    frame.sortingOrder = -10;

    // The canvas quad: the painted picture, seen by both cameras; the stamps are its children.
    auto& quad = scene.CreateObject("CanvasQuad");
    quad.layer = CANVAS_LAYER;
    quad.transform().localScale = {CANVAS_SCALE, CANVAS_SCALE, 1};
    auto& canvasRenderer = quad.AddComponent<engine::SpriteRenderer>();
    auto& collider = quad.AddComponent<engine::QuadCollider>();
    // Given before the quad's own scale: 7.2 x 12 here becomes 7.56 x 12.6 in the world.
    // Multiplying by CANVAS_SCALE here as well would count it twice.
    collider.size = {Persistent::PICTURE_WIDTH * 0.01f, Persistent::PICTURE_HEIGHT * 0.01f};

    auto& brushes = quad.CreateChild("Brushes");
    brushes.layer = CANVAS_LAYER;
    auto& pool = brushes.AddComponent<BrushPool>();
    auto stampSprite = engine::MakeCircleSprite(STAMP_DIAMETER);
    // Sampled texel by texel, so a stamp's inside keeps the brush colour exactly.
    stampSprite->texture()->filterMode = engine::FilterMode::Point;
    // The stamps are made once, up front and switched off, and share one sprite. The pool gets
    // plain pointers to them, while the objects themselves belong to the Brushes object.
    for (int i = 0; i < STAMP_COUNT; ++i) {
        auto& stamp = brushes.CreateChild("Brush");
        stamp.layer = CANVAS_LAYER;
        // Above the painted canvas but below the outlines, which are at 2.
        stamp.AddComponent<engine::SpriteRenderer>(stampSprite).sortingOrder = 1;
        stamp.SetActive(false);
        pool.stamps.push_back(&stamp);
    }

    // The black lines over everything painted, so paint never covers them.
    auto& outline = quad.CreateChild("OutlineQuad");
    auto& outlineRenderer = outline.AddComponent<engine::SpriteRenderer>();
    outlineRenderer.sortingOrder = 2;

    // One texel for each picture pixel, and no blending between texels when it is shown.
    auto target = engine::RenderTexture::Create(Persistent::PICTURE_WIDTH, Persistent::PICTURE_HEIGHT);
    target->filterMode = engine::FilterMode::Point;
    auto& textureCamera = scene.CreateObject("TextureCamera");
    textureCamera.transform().localPosition = {0, 0, -10};
    auto& camera = textureCamera.AddComponent<engine::Camera>();
    // Half the height of the scaled quad, 6.3, so the quad fills the texture from edge to edge.
    // Any other value would crop the picture or shrink it inside the texture.
    camera.orthographicSize = Persistent::PICTURE_HEIGHT * 0.005f * CANVAS_SCALE;
    // A mask with just the canvas layer's bit set, so the paper frame and other layers stay out of
    // the painted texture.
    camera.cullingMask = 1u << CANVAS_LAYER;
    camera.targetTexture = target;
    camera.backgroundColor = Color::White();

    auto& painterObject = scene.CreateObject("Painter");
    painterObject.tag = "Painter";
    auto& painter = painterObject.AddComponent<Painter>();
    painter.mainCamera = s.camera;
    painter.textureCamera = &textureCamera;
    painter.canvasRenderer = &canvasRenderer;
    // The same texture the second camera draws into, so the painter works on what that camera has
    // rendered.
    painter.canvasTexture = target;
    s.painter = &painter;
    // The pool belongs to the painter's own object in the designer's scene; here it rides on the quad.
    painter.brushPool = &pool;

    auto& controllerObject = scene.CreateObject("GameController");
    controllerObject.tag = "GameController";
    auto& controller = controllerObject.AddComponent<ColoringBookGameController>();
    controller.outlineQuadRenderer = &outlineRenderer;
    controller.canvasQuadRenderer = &canvasRenderer;
    controller.painter = &painter;
    auto& input = controllerObject.AddComponent<ColoringBookInputManager>();
    input.gameController = &controller;
    s.controller = &controller;
    s.input = &input;
}

// A round image with a dark rim. The sprite is drawn at the same number of pixels as its size in
// canvas units, with any fraction cut off, and a new sprite is made on each call.
engine::Image& Disc(engine::GameObject& parent, std::string name, float size, Vector2 position, Color fill,
                    Anchors anchors = Anchors::Center()) {
    auto& image = engine::ui::CreateImage(
        parent, std::move(name),
        engine::MakeCircleSprite(static_cast<int>(size),
                                 {engine::Color32::From(fill), {0x3A, 0x2E, 0x4F, 255}, 5.0f}),
        anchors, {size, size}, position);
    return image;
}

// Sets up the scrolling row of paints. The buttons are not made here: the view receives a function
// that makes one button for a given index, along with the colours and icons it needs.
void BuildColourRow(engine::GameObject& canvas, Screen& s) {
    auto& assets = engine::AssetRegistry::Get();
    auto& bar =
        engine::ui::CreateImage(canvas, "ColorRowBack", assets.GetSprite("ui/panel"),
                                Anchors::StretchBottom(), {-20, 200}, {0, 10}, Color::Hex(0xFFFFFF, 0.95f));
    const auto& palette = Palette();
    const float step = 150.0f;
    // The content is one step per colour plus 20 for the left inset: 18 colours give 150 x 18 + 20
    // = 2720 units, which is what makes the row scroll.
    auto& scroll =
        engine::ui::CreateScrollView(bar.gameObject(), "ColorScrollView", Anchors::Stretch(), {-30, -20}, {},
                                     true, {step * static_cast<float>(palette.size()) + 20.0f, 180});
    scroll.vertical = false;
    auto& view = scroll.gameObject().AddComponent<ColorScrollView>();
    view.numColors = static_cast<int>(palette.size());
    view.content = &scroll.content->gameObject();
    view.colorValues = palette;
    auto brushIcon = assets.GetSprite(UiArt("row_brush"));
    auto bucketIcon = assets.GetSprite(UiArt("row_bucket"));
    // One entry for each colour, though all of them are the same icon, so these lists can be
    // indexed like the colours.
    view.spritesBrush.assign(palette.size(), brushIcon);
    view.spritesBucket.assign(palette.size(), bucketIcon);
    Painter* painter = s.painter;
    // The index counts from 0 and must stay below the palette's size; the object's name counts
    // from 1, so index 0 makes "color1" at 20 and index 17 makes "color18" at 2570. The function
    // outlives this builder, so it copies the painter and the step, while assets refers to the
    // registry itself and not to a local.
    view.colorBtn = [painter, step, &assets](engine::GameObject& content, int i) -> ColorBtn& {
        const Color colour = Palette()[static_cast<size_t>(i)];
        auto& button = engine::ui::CreateButton(content, "color" + std::to_string(i + 1),
                                                assets.GetSprite(UiArt("paint_blob")), Anchors::Left(),
                                                {140, 140}, {20.0f + step * static_cast<float>(i), 0});
        if (auto* blob = button.gameObject().GetComponent<engine::Image>()) blob->color = colour;
        auto& icon = engine::ui::CreateImage(button.gameObject(), "Icon", nullptr, Anchors::BottomRight(),
                                             {76, 76}, {8, -6});
        // Lets a press on the icon's corner go through to the button beneath it.
        icon.raycastTarget = false;
        icon.preserveAspect = true;
        auto& colorBtn = button.gameObject().AddComponent<ColorBtn>();
        colorBtn.image = &icon;
        colorBtn.painter = painter;
        ColorBtn* target = &colorBtn;
        button.onClick.AddListener([target] { target->ChangeColor(); });
        return colorBtn;
    };
}

// Needs s.controller, s.painter and s.ui to be set, since the callbacks copy them here. Most tools
// change the controller's mode, but the eraser goes straight to the painter's white colour.
void BuildTools(engine::GameObject& canvas, Screen& s) {
    ColoringBookGameController* controller = s.controller;
    Painter* painter = s.painter;
    UIManager* ui = s.ui;
    struct Tool {
        const char* name;
        const char* icon;
        std::function<void()> press;
    };
    const std::vector<Tool> tools = {
        {"buttonBrush", "tool_brush", [controller] { controller->ChangeMode(Mode::Brush); }},
        {"buttonFill", "tool_bucket", [controller] { controller->ChangeMode(Mode::Fill); }},
        {"buttonEraser", "tool_eraser", [painter] { painter->ChangeColorToWhite(); }},
        {"buttonEyedropper", "tool_eyedropper", [controller] { controller->ChangeMode(Mode::Eyedropper); }},
        {"buttonZoom", "tool_zoom", [controller] { controller->ChangeMode(Mode::Zoom); }},
    };
    // Centres the row around the middle: five buttons 190 apart start at -380 and end at 380. The
    // page row at the top uses the same start, so it is centred only while both lists have the
    // same length.
    const float first = -TOOL_GAP * static_cast<float>(tools.size() - 1) * 0.5f;
    for (size_t i = 0; i < tools.size(); ++i)
        RoundButton(canvas, tools[i].name, tools[i].icon, Anchors::Bottom(),
                    {first + TOOL_GAP * static_cast<float>(i), 220}, tools[i].press, 170);

    const std::vector<Tool> page = {
        {"buttonExit", "page_home", [ui] { ui->ShowExitDialog(); }},
        {"buttonUndo", "page_undo", [painter] { painter->Undo(); }},
        {"buttonClear", "page_clear", [painter] { painter->ClearTexture(); }},
        {"buttonColorPicker", "page_wheel", [ui] { ui->ColorPickerToggle(); }},
        {"buttonSave", "page_save", [painter] { painter->WriteImageToFile(); }},
    };
    for (size_t i = 0; i < page.size(); ++i)
        RoundButton(canvas, page[i].name, page[i].icon, Anchors::Top(),
                    {first + TOOL_GAP * static_cast<float>(i), -24}, page[i].press, 170);
}

// Builds four size buttons. The sizes, both sprite lists and the button images are parallel lists,
// so entry i of each belongs to the same button.
void BuildBrushSizes(engine::GameObject& canvas, Screen& s) {
    auto& assets = engine::AssetRegistry::Get();
    auto& panel =
        engine::ui::CreateImage(canvas, "brushSizePanel", assets.GetSprite("ui/panel"), Anchors::Bottom(),
                                {760, 190}, {0, 410}, Color::Hex(0xFFFFFF, 0.95f));
    auto& sizes = panel.gameObject().AddComponent<BrushSizePanel>();
    sizes.painter = s.painter;
    sizes.brushSizes = {0.3f, 0.55f, 0.9f, 1.4f};
    // Diameters of the preview dots in canvas units. They only illustrate the sizes and are not
    // computed from them, so a change to brushSizes needs a matching change here.
    const float dots[] = {22, 40, 62, 90};
    for (int i = 0; i < 4; ++i) {
        auto normal = engine::MakeCircleSprite(
            150, {engine::Color32{255, 255, 255, 255}, {0x3A, 0x2E, 0x4F, 255}, 5.0f});
        auto pressed = engine::MakeCircleSprite(
            150, {engine::Color32{0x4A, 0xA3, 0xFF, 255}, {0x3A, 0x2E, 0x4F, 255}, 5.0f});
        sizes.normalSprites.push_back(normal);
        sizes.pressedSprites.push_back(pressed);
        BrushSizePanel* target = &sizes;
        // Buttons 180 apart, at -270, -90, 90 and 270. The press handler gets a number counted
        // from 1, unlike the lists, which start at 0.
        auto& button = engine::ui::CreateButton(
            panel.gameObject(), "size" + std::to_string(i + 1), normal, Anchors::Center(), {150, 150},
            {-270.0f + 180.0f * static_cast<float>(i), 0}, [target, i] { target->SizeBtnPressed(i + 1); });
        sizes.sizeBtns.push_back(button.gameObject().GetComponent<engine::Image>());
        auto& dot = Disc(button.gameObject(), "Dot", dots[i], {}, INK);
        dot.raycastTarget = false;
    }
    // The second button is shown as pressed and its size, 0.55, is given to the painter. Both
    // lines must use the same index, or the panel would open with the wrong button marked.
    sizes.sizeBtns[1]->sprite = sizes.pressedSprites[1];
    s.painter->startBrushSize = sizes.brushSizes[1];
    s.ui->brushSizePanel = &panel.gameObject();
    // It pops up over the picture's bottom when the brush is pressed, so the picture opens unhidden.
    panel.gameObject().SetActive(false);
}

// A full-screen picker. The wheel reports each colour to the receiver, which has its own preview
// and passes the choice to the painter when the OK button is pressed; the close button leaves
// without applying.
void BuildColourWheel(engine::GameObject& canvas, Screen& s) {
    auto& assets = engine::AssetRegistry::Get();
    auto& picker = engine::ui::CreateImage(canvas, "colorPicker", nullptr, Anchors::Stretch(), {}, {}, PAGE);
    Title(picker.gameObject(), "", -60);
    auto& card =
        engine::ui::CreateImage(picker.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                Anchors::Center(), {960, 1460}, {0, 40});
    auto& wheelImage =
        engine::ui::CreateImage(card.gameObject(), "ColorWheel", ColorWheel::MakeWheelSprite(760),
                                Anchors::Top(), {760, 760}, {0, -80});
    auto& wheel = wheelImage.gameObject().AddComponent<ColorWheel>();
    auto& knob = Disc(wheelImage.gameObject(), "Knob", 70, {}, Color::White());
    // The knob lies on the wheel, so it must let touches through or it would block dragging where
    // it sits.
    knob.raycastTarget = false;
    wheel.knob = knob.rectTransform();
    auto& slider = engine::ui::CreateSlider(
        card.gameObject(), "Brightness", assets.GetSprite("ui/hud/xp_bar_back"),
        assets.GetSprite("ui/hud/xp_bar_fill"),
        engine::MakeCircleSprite(120, {{255, 255, 255, 255}, {0x3A, 0x2E, 0x4F, 255}, 6.0f}), Anchors::Top(),
        {640, 70}, {0, -920});
    // Starts at full brightness without raising a change event, as the wheel and the receiver are
    // not connected yet.
    slider.SetValueWithoutNotify(1.0f);
    wheel.brightness = &slider;
    auto& receiverObject = card.gameObject().CreateChild("ColorReceiver");
    auto& receiver = receiverObject.AddComponent<ColorReceiver>();
    receiver.painter = s.painter;
    auto& preview = Disc(card.gameObject(), "Preview", 200, {-220, 150}, Color::White(), Anchors::Bottom());
    preview.raycastTarget = false;
    receiver.preview = &preview;
    ColorReceiver* r = &receiver;
    wheel.onColorChange = [r](HsbColor c) { r->OnColorChange(c); };
    UIManager* ui = s.ui;
    RoundButton(
        card.gameObject(), "buttonApplyColor", "wheel_ok", Anchors::Bottom(), {150, 150},
        [r, ui] {
            // Applies the colour first and closes the picker after.
            r->ApplyColor();
            ui->ColorPickerToggle();
        },
        190);
    RoundButton(picker.gameObject(), "buttonCloseColorPicker", "page_close", Anchors::TopRight(), {-30, -30},
                [ui] { ui->ColorPickerToggle(); });
    picker.gameObject().SetActive(false);
    s.ui->colorPicker = &picker.gameObject();
}

// Adds the undo message, the eyedropper's colour disc and the exit question. Each is registered
// with the painter or the UIManager, so both must exist before this runs.
void BuildDialogs(engine::GameObject& canvas, Screen& s) {
    auto& assets = engine::AssetRegistry::Get();
    // The undo message pops up over the picture for a moment.
    auto& undo = engine::ui::CreateRect(canvas, "undoText", Anchors::Center(), {720, 150}, {0, 300});
    auto& message = engine::ui::CreateImage(undo.gameObject(), "Message", assets.GetSprite("ui/panel"),
                                            Anchors::Stretch(), {}, {}, Color::Hex(0xFFFFFF, 0.95f));
    message.raycastTarget = false;
    auto& text = engine::ui::CreateText(message.gameObject(), "undoMessageText", "", 52, Anchors::Stretch(),
                                        {-40, -20});
    text.raycastTarget = false;
    undo.gameObject().AddComponent<engine::Animator>(
        undo.engine().System<engine::AnimationSystem>().LoadController(
            engine::AssetRegistry::Get().root() / "animation/colouring/undo_message.json"));
    s.painter->undoText = &undo.gameObject();

    auto& eyedropper = Disc(canvas, "eyedropper", 150, {390, 410}, Color::White(), Anchors::Bottom());
    eyedropper.raycastTarget = false;
    s.painter->eyeDropperImage = &eyedropper;
    eyedropper.gameObject().SetActive(false);
    s.ui->eyedropper = &eyedropper.gameObject();

    // Stretched over the whole canvas, so it dims the screen, and its raycast target is left as it
    // is, unlike the message and the eyedropper, which let touches through.
    auto& dialog = engine::ui::CreateImage(canvas, "exitDialog", nullptr, Anchors::Stretch(), {}, {},
                                           Color::Hex(0x3A2E4F, 0.55f));
    auto& card =
        engine::ui::CreateImage(dialog.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                Anchors::Center(), {860, 620});
    auto& question = engine::ui::CreateText(card.gameObject(), "Question", "Leave this picture?", 64,
                                            Anchors::Top(), {760, 200}, {0, -70});
    question.raycastTarget = false;
    ColoringBookGameController* controller = s.controller;
    UIManager* ui = s.ui;
    engine::ui::CreateButton(card.gameObject(), "buttonYes", assets.GetSprite("ui/panels/button_yes"),
                             Anchors::Bottom(), {200, 200}, {-160, 70},
                             [controller] { controller->GoToMainMenu(); });
    engine::ui::CreateButton(card.gameObject(), "buttonNo", assets.GetSprite("ui/panels/button_no"),
                             Anchors::Bottom(), {200, 200}, {160, 70}, [ui] { ui->HideExitDialog(); });
    dialog.gameObject().SetActive(false);
    s.ui->exitDialog = &dialog.gameObject();
}

}  // namespace

// Entry point for the scene. The camera is fitted before the world is built, and the interface
// comes last because it needs pointers from both the world and the UIManager.
void BuildColoringScene(engine::Scene& scene) {
    engine::GameObject& canvas = BeginBookScene(scene);
    Screen s;
    s.camera = engine::Camera::main();
    // Found by name. Without it the fitting and the zoom are skipped, the painter gets a null
    // camera, and the rest of the scene is still built.
    auto* cameraObject = scene.Find("Main Camera");
    s.camera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    const Fit fit = FitPicture(scene.engine().screen());
    if (s.camera) {
        s.camera->orthographicSize = fit.orthographicSize;
        s.camera->transform().localPosition = {0, fit.centreY, -10};
        auto& zoom = cameraObject->AddComponent<PinchZoom>();
        zoom.mainCamera = s.camera;
        zoom.orthoZoomSpeed = 0.6f;
        // Relative to the fitted size, so the closest zoom shows 0.3 of the normal view on any
        // screen: about 2.9 when the fit is 9.69.
        zoom.minZoom = fit.orthographicSize * 0.3f;
    }
    // Follows the camera's shift so that the backdrop stays centred in the view.
    if (auto* backdrop = scene.Find("Background")) backdrop->transform().localPosition = {0, fit.centreY, 0};
    BuildWorld(scene, s);
    // Can only be connected now, because the input manager is created in BuildWorld, after the
    // zoom.
    if (cameraObject) s.input->pinchZoom = cameraObject->GetComponent<PinchZoom>();

    // Holds the tool rows and the brush sizes, and is what the UIManager knows as its canvas. The
    // dialogs and the colour wheel are placed beside it, so hiding this object would not hide
    // them.
    auto& tools = engine::ui::CreateRect(canvas, "Tools", Anchors::Stretch(), {});
    auto& ui = canvas.AddComponent<UIManager>();
    ui.canvas = &tools.gameObject();
    ui.painter = s.painter;
    ui.inputManager = s.input;
    // Depends on the object name given in BuildWorld; rename both together.
    ui.world = scene.Find("CanvasQuad");
    s.ui = &ui;
    BuildTools(tools.gameObject(), s);
    BuildColourRow(tools.gameObject(), s);
    BuildBrushSizes(tools.gameObject(), s);
    BuildDialogs(canvas, s);
    BuildColourWheel(canvas, s);
}

}  // namespace game::colouring
