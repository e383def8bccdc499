/*
 * Shared building blocks for the book's screens. A scene builder calls BeginBookScene first, which
 * ensures the long-lived objects and returns the canvas, and then hangs buttons and titles under
 * it. The button helpers look their art up in the AssetRegistry by the path that UiArt builds, and
 * return references so that the caller can adjust the result.
 */
#include "game/colouring/scenes/ColoringBookKit.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "game/colouring/ColoringBookAudioManager.h"
#include "game/colouring/Persistent.h"
#include "game/frame/SceneKit.h"

namespace game::colouring {

using engine::ui::Anchors;

// The registry key of a piece of book art: paper becomes colouring/ui/paper.
std::string UiArt(const std::string& name) {
    return "colouring/ui/" + name;
}

engine::GameObject& BeginBookScene(engine::Scene& scene) {
    Persistent::Ensure(scene);
    ColoringBookAudioManager::Ensure(scene);
    AddBackdrop(scene, UiArt("paper"));
    return AddCanvas(scene, "BookCanvas");
}

engine::Button& RoundButton(engine::GameObject& parent, std::string name, const std::string& icon,
                            Anchors anchors, engine::Vector2 position, std::function<void()> onClick,
                            float size) {
    auto sprite = engine::AssetRegistry::Get().GetSprite(UiArt(icon));
    auto& button = engine::ui::CreateButton(parent, std::move(name), sprite, anchors, {size, size}, position,
                                            std::move(onClick));
    // The button's box is square, so art of another shape would be stretched without this.
    if (auto* image = button.gameObject().GetComponent<engine::Image>()) image->preserveAspect = true;
    return button;
}

engine::Button& WideButton(engine::GameObject& parent, std::string name, const std::string& icon,
                           std::string label, Anchors anchors, engine::Vector2 position,
                           std::function<void()> onClick) {
    auto& assets = engine::AssetRegistry::Get();
    auto& button =
        engine::ui::CreateButton(parent, std::move(name), assets.GetSprite("ui/panels/button_wide"), anchors,
                                 {760, 210}, position, std::move(onClick));
    // Icon and label share the width of 760: the icon takes 40 to 40 + 150 = 190, the label 210 to
    // 210 + 520 = 730. Change one number and the others need checking.
    auto& picture = engine::ui::CreateImage(button.gameObject(), "Icon", assets.GetSprite(UiArt(icon)),
                                            Anchors::Left(), {150, 150}, {40, 4});
    // Icon and label lie on top of the button and must not catch the touches meant for it.
    picture.raycastTarget = false;
    picture.preserveAspect = true;
    auto& text = engine::ui::CreateText(button.gameObject(), "Label", std::move(label), 64, Anchors::Left(),
                                        {520, 120}, {210, 4}, engine::Color::White());
    text.alignment = engine::TextAnchor::MiddleLeft;
    text.outlineWidth = 5;
    text.raycastTarget = false;
    return button;
}

engine::Text& Title(engine::GameObject& parent, std::string text, float y) {
    auto& title = engine::ui::CreateText(parent, "Title", std::move(text), 84, Anchors::Top(), {900, 140},
                                         {0, y}, engine::Color::White());
    title.outlineWidth = 8;
    // A title is only for show, so it lets touches through to whatever it overlaps.
    title.raycastTarget = false;
    return title;
}

}  // namespace game::colouring
