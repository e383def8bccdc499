#pragma once
// The interface pieces every mini-game screen is built from: round picture buttons, word buttons,
// full-screen panels, cards, yes/no dialogs and the two switch toggles.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/UIFactory.h"
#include "game/minigames/kit/HoldButton.h"
#include "game/minigames/kit/MiniGameScreens.h"

namespace game::minigame {

constexpr engine::Color INK = engine::Color::Hex(0x3A2E4F);
constexpr float ROUND_BUTTON = 170.0f;
// The veil behind dialogs and result panels.
constexpr engine::Color DIM = engine::Color::Hex(0x3A2E4F).WithAlpha(0.55f);

engine::SpritePtr Art(std::string_view path);

// White text with the dark outline, for titles and numbers on pictures; touches pass through it.
engine::Text& Label(engine::GameObject& parent, std::string name, std::string text, float size,
                    engine::ui::Anchors anchors, engine::Vector2 box, engine::Vector2 position = {},
                    engine::Color color = engine::Color::White());

// A round button: the blue base with a white picture ("minigames/kit/icon_play") on top.
engine::Button& IconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                           engine::ui::Anchors anchors, engine::Vector2 position,
                           std::function<void()> onClick, float size = ROUND_BUTTON);

// A round button that calls onDown when a finger goes down on it and onUp when it lifts.
HoldButton& HoldIconButton(engine::GameObject& parent, std::string name, std::string_view icon,
                           engine::ui::Anchors anchors, engine::Vector2 position,
                           std::function<void()> onDown, std::function<void()> onUp,
                           float size = ROUND_BUTTON);

// A wide pill button with a word on it (for parents) and a picture in front of the word (for children).
engine::Button& WordButton(engine::GameObject& parent, std::string name, std::string text,
                           std::string_view icon, engine::ui::Anchors anchors, engine::Vector2 position,
                           std::function<void()> onClick, engine::Vector2 size = {560, 170});

// A panel covering the whole canvas; a colour with alpha dims what lies behind it and keeps touches away.
engine::GameObject& Screen(engine::GameObject& canvas, std::string name, engine::Color color);

// The white rounded card of dialogs and result panels.
engine::GameObject& Card(engine::GameObject& parent, std::string name, engine::Vector2 size,
                         engine::Vector2 position = {});

// A dimmed screen with a card, a question and yes/no buttons named yesName and noName; inactive.
engine::GameObject& Dialog(engine::GameObject& canvas, std::string name, std::string question,
                           std::string yesName, std::function<void()> onYes, std::string noName,
                           std::function<void()> onNo);

// The game's quit dialog ("buttonQuitYes", "buttonQuitNo") and exit dialog ("buttonExitYes",
// "buttonExitNo"), wired to the screens' operations.
void AddQuitAndExitDialogs(engine::GameObject& canvas, MiniGameScreens& screens, std::string quitQuestion);

// The pause card: a resume button named resumeName, "buttonQuit" for the quit dialog, and the two
// switches "togglePauseSound" and "togglePauseMusic"; inactive.
engine::GameObject& PausePanel(engine::GameObject& canvas, std::string resumeName,
                               std::function<void()> onResume, MiniGameScreens& screens,
                               engine::Toggle*& sound, engine::Toggle*& music);

// The sound or the music switch: the "off" picture with the "on" picture shown while on.
engine::Toggle& SwitchToggle(engine::GameObject& parent, std::string name, bool music,
                             engine::ui::Anchors anchors, engine::Vector2 position,
                             std::function<void(bool)> onChange);

}  // namespace game::minigame
