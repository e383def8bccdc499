/*
 * Supplies the building blocks the HUD panels share. Panel makes a full-screen object holding a
 * dim layer and a card, hides it and hands the pieces to SlidingPanel, which ties them to the open
 * and close triggers. Callers then use CardOf to reach the card and put their own content on it.
 */
#include "game/ui/hud/HudKit.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/Image.h"

namespace game::hud {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

engine::SpritePtr Art(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, float size, Anchors anchors,
                    Vector2 box, Vector2 position, Color color, float outline) {
    auto& label =
        engine::ui::CreateText(parent, std::move(name), std::move(text), size, anchors, box, position, color);
    label.outlineWidth = outline;
    // A label takes no touches, so one laid over a button does not block it.
    label.raycastTarget = false;
    return label;
}

GameObject& Panel(GameObject& canvas, std::string name, std::string title, Vector2 size,
                  const char* openTrigger, const char* closeTrigger) {
    GameObject& panel =
        engine::ui::CreateRect(canvas, std::move(name), Anchors::Stretch(), {0, 0}).gameObject();
    auto& dim = engine::ui::CreateImage(panel, "Dim", nullptr, Anchors::Stretch(), {0, 0}, {0, 0},
                                        Color{0, 0, 0, SlidingPanel::DIM_ALPHA});
    auto& card =
        engine::ui::CreateImage(panel, "Card", Art("ui/panels/panel_large"), Anchors::Center(), size, {0, 0});
    // The name was moved away above, so the title's name is built from the panel's own. The text
    // box leaves 60 units free on each side: a card 820 wide gets a title box of 700.
    engine::Text& heading = engine::ui::CreateText(card.gameObject(), panel.name + "Title", std::move(title),
                                                   64, Anchors::Top(), {size.x - 120, 300}, {0, -60}, INK);
    heading.raycastTarget = false;
    panel.SetActive(false);
    SlidingPanel::Attach(panel, dim, card.transform(), openTrigger, closeTrigger);
    return panel;
}

GameObject& CardOf(GameObject& panel) {
    // The lookup relies on the child name "Card" given in Panel and is not checked for null, so
    // pass only objects that Panel made.
    return panel.transform().Find("Card")->gameObject();
}

GameObject* Child(GameObject* parent, const char* name) {
    if (!parent) return nullptr;
    auto* found = parent->transform().Find(name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace game::hud
