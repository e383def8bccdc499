/*
 * Assembles ready-wired widgets from game objects, rectangles, images and texts. The helpers build
 * on each other: each creates a child object, places its RectTransform through the same routine,
 * adds components and links them, and the compound widgets start from an image and attach their
 * behaviour to that image's object. The returned references point to components held by the new
 * objects, so the caller only adjusts them further.
 */
#include "engine/ui/UIFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectMask.h"

namespace engine::ui {
namespace {
// Reuses a RectTransform the object already has, so it can be applied to any object without adding
// a second one.
RectTransform& Place(GameObject& object, Anchors anchors, Vector2 size, Vector2 position) {
    auto* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    rect->anchorMin = anchors.min;
    rect->anchorMax = anchors.max;
    rect->pivot = anchors.pivot;
    rect->sizeDelta = size;
    rect->SetAnchoredPosition(position);
    return *rect;
}

// A null sprite has no border to read and falls back to Simple.
ImageType TypeFor(const SpritePtr& sprite) {
    return sprite && !sprite->border().IsZero() ? ImageType::Sliced : ImageType::Simple;
}
}  // namespace

GameObject& CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& object = scene.CreateObject(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortingOrder = sortingOrder;
    return object;
}

GameObject& CreateNestedCanvas(GameObject& parent, std::string name, int sortingOrder) {
    GameObject& object = parent.CreateChild(std::move(name));
    // Zero size and offset on stretched anchors give the nested canvas exactly its parent's
    // rectangle.
    Place(object, Anchors::Stretch(), {}, {});
    auto& canvas = object.AddComponent<Canvas>();
    canvas.overrideSorting = true;
    canvas.sortingOrder = sortingOrder;
    return object;
}

RectTransform& CreateRect(GameObject& parent, std::string name, Anchors anchors, Vector2 size,
                          Vector2 position) {
    return Place(parent.CreateChild(std::move(name)), anchors, size, position);
}

Image& CreateImage(GameObject& parent, std::string name, SpritePtr sprite, Anchors anchors, Vector2 size,
                   Vector2 position, Color color) {
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchors, size, position);
    // The sprite is not moved here because TypeFor still reads it on the next line.
    auto& image = object.AddComponent<Image>(sprite);
    image.type = TypeFor(sprite);
    image.color = color;
    return image;
}

Text& CreateText(GameObject& parent, std::string name, std::string text, float fontSize, Anchors anchors,
                 Vector2 size, Vector2 position, Color color) {
    GameObject& object = parent.CreateChild(std::move(name));
    Place(object, anchors, size, position);
    auto& label = object.AddComponent<Text>(std::move(text));
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;  // labels never take a touch from the widget they sit on
    return label;
}

Button& CreateButton(GameObject& parent, std::string name, SpritePtr sprite, Anchors anchors, Vector2 size,
                     Vector2 position, std::function<void()> onClick) {
    Image& image = CreateImage(parent, std::move(name), std::move(sprite), anchors, size, position);
    auto& button = image.gameObject().AddComponent<Button>();
    button.targetGraphic = &image;
    // An empty function is not registered, so the button then starts with no listeners.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

Toggle& CreateToggle(GameObject& parent, std::string name, SpritePtr background, SpritePtr checkmark,
                     Anchors anchors, Vector2 size, Vector2 position, bool isOn) {
    Image& back = CreateImage(parent, std::move(name), std::move(background), anchors, size, position);
    Image& check = CreateImage(back.gameObject(), "Checkmark", std::move(checkmark), Anchors::Stretch(), {});
    // Touches pass through the check mark and land on the background, which carries the Toggle.
    check.raycastTarget = false;
    auto& toggle = back.gameObject().AddComponent<Toggle>();
    toggle.targetGraphic = &back;
    toggle.graphic = &check;
    // Comes after graphic is assigned, because setting the state also shows or hides the check
    // mark.
    toggle.SetIsOnWithoutNotify(isOn);
    return toggle;
}

Slider& CreateSlider(GameObject& parent, std::string name, SpritePtr track, SpritePtr fill, SpritePtr handle,
                     Anchors anchors, Vector2 size, Vector2 position) {
    Image& back = CreateImage(parent, std::move(name), std::move(track), anchors, size, position);
    // The fill and the handle move within an area inset by half a handle, so the handle stays on the track.
    const float inset = size.y * 0.5f;
    // For a 400 x 40 track the inset is 20, which leaves an area 360 wide, from 20 to 380 along
    // the track.
    RectTransform& area = CreateRect(back.gameObject(), "Fill Area", Anchors::Stretch(), {-2 * inset, 0});
    Image& fillImage =
        CreateImage(area.gameObject(), "Fill", std::move(fill), Anchors::Stretch(), {2 * inset, 0});
    fillImage.raycastTarget = false;
    RectTransform& handleArea =
        CreateRect(back.gameObject(), "Handle Slide Area", Anchors::Stretch(), {-2 * inset, 0});
    // Stretched in height (0.4 taller than the track), a point across: a round handle 1.4 tracks wide.
    Image& handleImage = CreateImage(handleArea.gameObject(), "Handle", std::move(handle), Anchors::Stretch(),
                                     {size.y * 1.4f, size.y * 0.4f});
    RectTransform* fillRect = fillImage.rectTransform();
    // With the pivot on its left edge the fill grows to the right only. Moved back by the inset it
    // starts at the track's end, not the area's: in the 400 x 40 example it begins at 0, and
    // across the full area it is 360 + 40 = 400 wide.
    fillRect->pivot = {0.0f, 0.5f};
    fillRect->SetAnchoredPosition({-inset, 0});
    auto& slider = back.gameObject().AddComponent<Slider>();
    slider.targetGraphic = &handleImage;
    slider.fillRect = fillRect;
    // The slider takes this rectangle's parent as its track, so the handle needs an area of its
    // own as parent.
    slider.handleRect = handleImage.rectTransform();
    return slider;
}

ScrollRect& CreateScrollView(GameObject& parent, std::string name, Anchors anchors, Vector2 size,
                             Vector2 position, bool horizontal, Vector2 contentSize) {
    // A clear image makes the whole view draggable, also between the content's widgets.
    Image& view = CreateImage(parent, std::move(name), nullptr, anchors, size, position, Color::Clear());
    view.gameObject().AddComponent<RectMask>();
    // A horizontal strip is pinned to the left edge and stretched in height; a vertical list is
    // pinned to the top edge and stretched in width.
    const Anchors contentAnchors =
        horizontal ? Anchors{{0, 0}, {0, 1}, {0, 0.5f}} : Anchors{{0, 1}, {1, 1}, {0.5f, 1}};
    // The stretched axis gets no extra size, so that part of contentSize is ignored: {2000, 300}
    // in a horizontal view gives a strip 2000 wide and as high as the view.
    const Vector2 contentDelta = horizontal ? Vector2{contentSize.x, 0} : Vector2{0, contentSize.y};
    RectTransform& content = CreateRect(view.gameObject(), "Content", contentAnchors, contentDelta);
    auto& scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll.content = &content;
    scroll.horizontal = horizontal;
    scroll.vertical = !horizontal;
    return scroll;
}

}  // namespace engine::ui
