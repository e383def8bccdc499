/*
 * Builds a demo scene in code: shapes are drawn into textures and placed as world sprites, then a
 * canvas of interface widgets is laid out over them. The world half measures in units of 100
 * texture pixels seen through an orthographic camera, while the interface half places rectangles
 * against anchors. On the canvas, creation order decides what covers what, so the order of calls
 * matters there. Once built, the scene moves through the scroller, the spinner and the particle
 * system.
 */
#include "engine/showcase/EngineShowcase.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/animation/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/showcase/ShowcaseScroller.h"
#include "engine/showcase/ShowcaseSpinner.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/NumberFormat.h"
#include "engine/ui/UIFactory.h"

namespace engine {
namespace {
constexpr uint32_t OUTLINE = 0x3A2E4F;
constexpr float PPU = 100.0f;  // world sprites: 100 texture pixels per unit, as the reference screen shows

// The casts keep the low byte after each shift: 0xFFC78A gives 0xFF for red, 0xFFC7 cut to 0xC7
// for green, and 0x8A for blue.
Color32 Hex32(uint32_t rgb, uint8_t alpha = 255) {
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
            alpha};
}

// The alpha argument reaches the fill only; the outline colour stays opaque.
ShapeStyle Style(uint32_t fill, float outline = 0.0f, uint32_t outlineColour = OUTLINE, uint8_t alpha = 255) {
    return {Hex32(fill, alpha), Hex32(outlineColour), outline};
}

SpriteRenderer& AddShape(Scene& s, Transform* parent, const char* name, SpritePtr sprite, Vector3 at,
                         int order) {
    GameObject& o = s.CreateObject(name, parent);
    o.transform().localPosition = at;
    auto& r = o.AddComponent<SpriteRenderer>(std::move(sprite));
    r.sortingOrder = order;
    return r;
}

// A soft cloud: three overlapping discs on a transparent tile that repeats sideways.
SpritePtr CloudTile() {
    auto t = Texture::Create(400, 160);
    auto disc = [&](float cx, float cy, float r) {
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x) {
                // Distance is taken from the pixel's centre, and the clamp spreads the edge over
                // one pixel: with r = 45, d = 44.5 gives 1, d = 45 gives 0.5 and d = 45.5 gives 0.
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                const float a = math::Clamp01(r - d + 0.5f);
                // Where discs overlap, a soft edge must not overwrite a solid interior: a = 0.5
                // compares as 127.5 against the 230 already stored and is skipped.
                if (a > 0 && a * 255 > t->GetPixel32(x, y).a)
                    t->SetPixel32(x, y, {255, 255, 255, static_cast<uint8_t>(a * 230)});
            }
    };
    // Together the discs span x = 65 to 270 of the 400 pixels, so both side edges stay clear and
    // repeats meet without a seam.
    disc(110, 60, 45);
    disc(165, 80, 60);
    disc(225, 60, 45);
    return Sprite::Create(t, PPU);
}

void BuildWorld(Scene& s) {
    GameObject& cam = s.CreateObject("Main Camera");
    cam.tag = "MainCamera";
    cam.transform().localPosition = {0, 0, -10};
    auto& camera = cam.AddComponent<Camera>();
    camera.orthographicSize = 9.6f;  // 1920 reference pixels tall at 100 per unit
    camera.backgroundColor = Color::Hex(0xD8F3FF);

    auto& clouds = AddShape(s, nullptr, "Clouds", CloudTile(), {0, 4.2f, 0}, -10);
    // The tile is 400 by 160 pixels, or 4 by 1.6 units, so this size holds three copies side by
    // side in a single row.
    clouds.drawMode = SpriteDrawMode::Tiled;
    clouds.size = {12.0f, 1.6f};
    // The scroller looks up the renderer on its own object, so it must sit on this one. At 0.05
    // repeats per second the pattern comes round every 20 seconds.
    clouds.gameObject().AddComponent<ShowcaseScroller>();

    // The floor is 7 units tall and centred at -7.6, so it runs from -4.1 down to -11.1, past the
    // view's lower edge at -9.6, which hides its bottom corners.
    AddShape(s, nullptr, "Floor", MakeRoundedRectSprite(1200, 700, 90, Style(0xFFC78A, 8), PPU),
             {0, -7.6f, 0}, -5);
    AddShape(s, nullptr, "Rug", MakeRoundedRectSprite(600, 140, 70, Style(0xE8916B, 6), PPU), {0, -5.0f, 0},
             -4);

    // A round friend built from discs, each in front of the one before.
    GameObject& pet = s.CreateObject("Pet");
    pet.transform().localPosition = {-1.2f, -2.6f, 0};
    Transform* p = &pet.transform();
    AddShape(s, p, "Body", MakeCircleSprite(300, Style(0xF6B7C8, 10), PPU), {0, 0, 0}, 0);
    AddShape(s, p, "Belly", MakeCircleSprite(170, Style(0xFFE3EC), PPU), {0, -0.45f, 0}, 1);
    for (float side : {-1.0f, 1.0f}) {
        AddShape(s, p, "Eye", MakeCircleSprite(64, Style(0x7A4E9E), PPU), {side * 0.55f, 0.45f, 0}, 2);
        // The 0.1 is not mirrored: the highlights land at -0.45 and 0.65, on the same side of both
        // eyes, as if lit from one direction.
        AddShape(s, p, "Shine", MakeCircleSprite(22, Style(0xFFFFFF), PPU), {side * 0.55f + 0.1f, 0.56f, 0},
                 3);
        AddShape(s, p, "Cheek", MakeCircleSprite(50, Style(0xFF8FA8, 0, OUTLINE, 200), PPU),
                 {side * 0.95f, 0.05f, 0}, 2);
    }

    auto& spinner =
        AddShape(s, nullptr, "Spinner", MakeRoundedRectSprite(180, 180, 40, Style(0xB28DFF, 8), PPU),
                 {2.6f, -2.2f, 0}, 0);
    spinner.transform().localEulerAngles = {0, 0, 20};
    spinner.gameObject().AddComponent<ShowcaseSpinner>();

    GameObject& bubbles = s.CreateObject("Bubbles");
    bubbles.transform().localPosition = {2.6f, -4.6f, 0};
    auto& ps = bubbles.AddComponent<ParticleSystem>();
    ps.sortingOrder = 5;
    ps.startLifetime = {2.5f, 3.5f};
    ps.startSpeed = {0.8f, 1.4f};
    ps.startSize = {0.2f, 0.45f};
    ps.startColor = ColorRange(Color::Hex(0x9ADCF5), Color::Hex(0xFFFFFF));
    // With lives of 2.5 to 3.5 seconds, 8 a second settles at roughly 20 to 28 bubbles; the burst
    // at time zero keeps the start from looking empty.
    ps.emission.rateOverTime = 8;
    ps.emission.bursts = {{0.0f, 12}};
    ps.shape.angle = 20;
    ps.shape.radius = 0.4f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.start = Color::White();
    ps.colorOverLifetime.end = Color::White().WithAlpha(0.0f);
}

// A round-cornered button face with a white border and a soft drop shadow under it.
Button& RoomButton(GameObject& parent, const std::string& name, uint32_t colour, float energy) {
    // The slot is what the row layout places; shadow and button are its children and so move
    // together. The shadow is created first to lie behind the button.
    RectTransform& slot = ui::CreateRect(parent, name + "Slot", ui::Anchors::Center(), {170, 190});
    ui::CreateImage(slot.gameObject(), "Shadow",
                    MakeRoundedRectSprite(96, 96, 34, Style(OUTLINE, 0, OUTLINE, 70)), ui::Anchors::Center(),
                    {170, 170}, {0, -4});
    Button& button = ui::CreateButton(slot.gameObject(), name,
                                      MakeRoundedRectSprite(96, 96, 34, Style(colour, 7, 0xFFFFFF)),
                                      ui::Anchors::Center(), {170, 170}, {0, 10});
    GameObject& face = button.gameObject();
    Text& percent = ui::CreateText(face, "Percent", FormatPercent(energy), 40, ui::Anchors::Center(),
                                   {160, 60}, {0, 22}, Color::White());
    percent.outlineWidth = 4;
    ui::CreateImage(face, "GaugeTrack", MakeRoundedRectSprite(48, 24, 12, Style(0xFFFFFF, 3)),
                    ui::Anchors::Center(), {120, 28}, {0, -40});
    // The fill is 4 units smaller than the track on each side, so the track's rim stays visible.
    // The colour test is strict: an energy of exactly 0.3f is red.
    Image& gauge = ui::CreateImage(
        face, "Gauge", MakeRoundedRectSprite(48, 24, 12, Style(energy > 0.3f ? 0x7ED957 : 0xFF6B6B)),
        ui::Anchors::Center(), {112, 20}, {0, -40});
    gauge.type = ImageType::Filled;
    gauge.fillMethod = FillMethod::Horizontal;
    gauge.fillOrigin = FillOrigin::Left;
    gauge.fillAmount = energy;
    return button;
}

void BuildInterface(Scene& s) {
    GameObject& canvas = ui::CreateCanvas(s, "HUD");
    const ShapeStyle panel = Style(0xFFFFFF, 5, OUTLINE, 242);

    // Top bar: coins and the experience bar.
    Image& bar = ui::CreateImage(canvas, "TopBar", MakeRoundedRectSprite(96, 96, 40, panel),
                                 ui::Anchors::Top(), {1000, 170}, {0, -30});
    ui::CreateImage(bar.gameObject(), "Coin", MakeCircleSprite(110, Style(0xFFCF3F, 7)), ui::Anchors::Left(),
                    {110, 110}, {40, 0});
    Text& coins = ui::CreateText(bar.gameObject(), "Coins", FormatNumber(1234), 64, ui::Anchors::Left(),
                                 {260, 100}, {175, 0});
    coins.alignment = TextAnchor::MiddleLeft;
    ui::CreateImage(bar.gameObject(), "XpTrack", MakeRoundedRectSprite(64, 40, 20, Style(0xFFE7C2, 5)),
                    ui::Anchors::Right(), {460, 70}, {-40, 0});
    // Inset 8 units within the track all round: 460 - 444 and 70 - 54 both leave 16 to share, and
    // the right offset grows from 40 to 48 to match.
    Image& xp =
        ui::CreateImage(bar.gameObject(), "XpFill", MakeRoundedRectSprite(64, 40, 20, Style(0x4AA3FF)),
                        ui::Anchors::Right(), {444, 54}, {-48, 0});
    xp.type = ImageType::Filled;
    xp.fillMethod = FillMethod::Horizontal;
    xp.fillAmount = 0.62f;
    Text& level = ui::CreateText(bar.gameObject(), "Level", "Level 2", 40, ui::Anchors::Right(), {460, 70},
                                 {-40, 0}, Color::White());
    level.outlineWidth = 4;

    Text& title = ui::CreateText(canvas, "Title", "Let\u2019s play!", 110, ui::Anchors::Top(), {1000, 170},
                                 {0, -260}, Color::White());
    title.outlineWidth = 10;

    // A radial gauge counting down like a timer, its value in the middle.
    RectTransform& dial = ui::CreateRect(canvas, "Dial", ui::Anchors::Center(), {300, 300}, {-290, 330});
    ui::CreateImage(dial.gameObject(), "DialBack", MakeCircleSprite(300, Style(0xFFFFFF, 8, OUTLINE, 242)),
                    ui::Anchors::Stretch(), {});
    // The stretched rectangle takes its size from the dial: 300 - 44 = 256, the ring sprite's own
    // diameter.
    Image& ring = ui::CreateImage(dial.gameObject(), "DialFill", MakeCircleSprite(256, Style(0x7ED957)),
                                  ui::Anchors::Stretch(), {-44, -44});
    ring.type = ImageType::Filled;
    ring.fillMethod = FillMethod::Radial360;
    ring.fillOrigin = FillOrigin::Top;
    ring.fillAmount = 0.72f;
    // Covers the ring's centre, leaving a band (256 - 180) / 2 = 38 wide. It has to come after the
    // ring and before the label.
    ui::CreateImage(dial.gameObject(), "DialHole", MakeCircleSprite(180, Style(0xFFFFFF, 5)),
                    ui::Anchors::Center(), {180, 180});
    // The 0.72 is repeated by hand from the ring's fill, so the two must be changed together.
    ui::CreateText(dial.gameObject(), "DialText", FormatPercent(0.72), 56, ui::Anchors::Center(), {170, 80});

    // The room strip along the bottom, scrolling sideways.
    Image& stripBack = ui::CreateImage(canvas, "StripPanel", MakeRoundedRectSprite(96, 96, 40, panel),
                                       ui::Anchors::Bottom(), {1040, 250}, {0, 30});
    // Each room takes a 170 slot plus a 20 gap, and 40 covers the side padding: 7 * 190 + 40 =
    // 1370. The visible width is 1040 - 30 = 1010, leaving 360 to scroll.
    ScrollRect& strip = ui::CreateScrollView(stripBack.gameObject(), "RoomStrip", ui::Anchors::Stretch(),
                                             {-30, -20}, {}, true, {7 * 190 + 40, 0});
    RectTransform& content = *strip.content;
    auto& row = content.gameObject().AddComponent<HorizontalLayoutGroup>();
    row.padding = {20, 20, 15, 15};
    row.spacing = 20;
    row.childAlignment = TextAnchor::MiddleLeft;
    const std::array<std::pair<const char*, uint32_t>, 7> rooms{{{"LivingRoom", 0xFFC78A},
                                                                 {"Kitchen", 0xE8916B},
                                                                 {"Bathroom", 0x5FB8E6},
                                                                 {"Bedroom", 0xB28DFF},
                                                                 {"Gym", 0x7ED957},
                                                                 {"Playground", 0xFFB347},
                                                                 {"Stage", 0x4AA3FF}}};
    // Matched to the rooms by index; 0.2 and 0.08 bring out the red gauge. Adding a room means
    // growing both arrays and the 7 in the content width.
    const std::array<float, 7> energy{0.82f, 0.45f, 0.2f, 1.0f, 0.66f, 0.08f, 0.5f};
    for (size_t i = 0; i < rooms.size(); ++i)
        RoomButton(content.gameObject(), rooms[i].first, rooms[i].second, energy[i]);
}
}  // namespace

void BuildEngineShowcase(Scene& scene) {
    BuildWorld(scene);
    BuildInterface(scene);
}

void RegisterEngineShowcase(SceneManager& scenes) {
    scenes.Register(ENGINE_SHOWCASE_SCENE, BuildEngineShowcase);
}

}  // namespace engine
