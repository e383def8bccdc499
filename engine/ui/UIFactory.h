#pragma once
// Building interface objects in code: every room's HUD is put together from these helpers.
//
//   GameObject& canvas = ui::CreateCanvas(scene, "HUD");
//   ui::CreateButton(canvas, "Settings", gear, ui::Anchors::TopRight(), {170, 170}, {-110, -110},
//                    [this] { OnButton_Settings(); });

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

class Scene;
class GameObject;

namespace ui {

// Anchor points in the parent's rectangle (0,0 bottom-left .. 1,1 top-right); the pivot follows the
// anchor for the single-point presets, so positions are offsets from that corner or edge.
struct Anchors {
    Vector2 min{0.5f, 0.5f};
    Vector2 max{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};

    static Anchors At(Vector2 point) { return {point, point, point}; }
    static Anchors Center() { return At({0.5f, 0.5f}); }
    static Anchors TopLeft() { return At({0.0f, 1.0f}); }
    static Anchors Top() { return At({0.5f, 1.0f}); }
    static Anchors TopRight() { return At({1.0f, 1.0f}); }
    static Anchors Left() { return At({0.0f, 0.5f}); }
    static Anchors Right() { return At({1.0f, 0.5f}); }
    static Anchors BottomLeft() { return At({0.0f, 0.0f}); }
    static Anchors Bottom() { return At({0.5f, 0.0f}); }
    static Anchors BottomRight() { return At({1.0f, 0.0f}); }
    // Fills the parent; size then means the amount added to the parent's size (0,0 = same size).
    static Anchors Stretch() { return {{0, 0}, {1, 1}, {0.5f, 0.5f}}; }
    static Anchors StretchTop() { return {{0, 1}, {1, 1}, {0.5f, 1.0f}}; }
    static Anchors StretchBottom() { return {{0, 0}, {1, 0}, {0.5f, 0.0f}}; }
};

// A root canvas on a new scene object (1080 x 1920 reference, matching width and height equally).
GameObject& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
// A canvas nested in another interface object that draws on its own sorting order.
GameObject& CreateNestedCanvas(GameObject& parent, std::string name, int sortingOrder);

// An empty rectangle (a group, a panel without a picture).
RectTransform& CreateRect(GameObject& parent, std::string name, Anchors anchors, Vector2 size,
                          Vector2 position = {});
// A picture; a null sprite draws a plain colour rectangle. Sprites with borders are drawn sliced.
Image& CreateImage(GameObject& parent, std::string name, SpritePtr sprite, Anchors anchors, Vector2 size,
                   Vector2 position = {}, Color color = Color::White());
Text& CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Anchors anchors,
                 Vector2 size, Vector2 position = {}, Color color = Color::Hex(0x3A2E4F));
// A button with its picture; onClick (when given) is its first listener.
Button& CreateButton(GameObject& parent, std::string name, SpritePtr sprite, Anchors anchors, Vector2 size,
                     Vector2 position = {}, std::function<void()> onClick = {});
Toggle& CreateToggle(GameObject& parent, std::string name, SpritePtr background, SpritePtr checkmark,
                     Anchors anchors, Vector2 size, Vector2 position = {}, bool isOn = true);
// A horizontal slider: a track picture, a fill from the left and a round handle.
Slider& CreateSlider(GameObject& parent, std::string name, SpritePtr track, SpritePtr fill, SpritePtr handle,
                     Anchors anchors, Vector2 size, Vector2 position = {});
// A clipped scroll view with an empty content rectangle (returned by scroll.content) of contentSize,
// anchored at the view's left edge for horizontal strips and at its top edge otherwise.
ScrollRect& CreateScrollView(GameObject& parent, std::string name, Anchors anchors, Vector2 size,
                             Vector2 position, bool horizontal, Vector2 contentSize);

}  // namespace ui
}  // namespace engine
