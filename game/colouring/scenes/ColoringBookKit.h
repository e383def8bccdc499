#pragma once
// Pieces every colouring-book screen is built from: the long-lived objects, the camera and page
// backdrop, round picture buttons and titles.

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace game::colouring {

constexpr engine::Color INK = engine::Color::Hex(0x3A2E4F);
constexpr engine::Color PAGE = engine::Color::Hex(0xFFF1A8);
constexpr float ROUND_BUTTON = 160.0f;

// Persistent game objects, the book's picture store and sound manager, the main camera; returns the
// screen's canvas (with the striped paper behind it).
engine::GameObject& BeginBookScene(engine::Scene& scene);
// A round picture button from assets/art/colouring/ui.
engine::Button& RoundButton(engine::GameObject& parent, std::string name, const std::string& icon,
                            engine::ui::Anchors anchors, engine::Vector2 position,
                            std::function<void()> onClick, float size = ROUND_BUTTON);
// A wide labelled button (menus, dialogs).
engine::Button& WideButton(engine::GameObject& parent, std::string name, const std::string& icon,
                           std::string label, engine::ui::Anchors anchors, engine::Vector2 position,
                           std::function<void()> onClick);
engine::Text& Title(engine::GameObject& parent, std::string text, float y = -70.0f);
std::string UiArt(const std::string& name);

}  // namespace game::colouring
