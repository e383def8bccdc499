#pragma once
// The pieces every part of the room HUD is made of: art by path, outlined labels, and the centred card
// over a dimmed screen that every HUD panel is.

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"
#include "game/ui/SlidingPanel.h"

namespace game::hud {

constexpr engine::Color INK = engine::Color::Hex(0x3A2E4F);
constexpr float STRIP_HEIGHT = 330.0f;
constexpr engine::Vector2 HUD_BUTTON{150, 150};  // the smallest a child's finger hits surely
constexpr float MIN_TEXT = 40.0f;                // the smallest text a parent reads at arm's length
constexpr engine::Vector2 PANEL{860, 1000};

engine::SpritePtr Art(const std::string& path);

engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, float size,
                    engine::ui::Anchors anchors, engine::Vector2 box, engine::Vector2 position,
                    engine::Color color = engine::Color::White(), float outline = 4);

// A centred card with a title over a dimmed screen; hidden until its open trigger pops it in.
engine::GameObject& Panel(engine::GameObject& canvas, std::string name, std::string title,
                          engine::Vector2 size = PANEL, const char* openTrigger = SlidingPanel::OPEN,
                          const char* closeTrigger = SlidingPanel::CLOSE);
engine::GameObject& CardOf(engine::GameObject& panel);
// A child of a HUD object by name, or null.
engine::GameObject* Child(engine::GameObject* parent, const char* name);

}  // namespace game::hud
