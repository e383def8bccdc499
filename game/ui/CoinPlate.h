#pragma once
// A read-only coin balance plate like the HUD's counter, for the panels that show the balance again.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIFactory.h"

namespace game {

// Builds the plate (named name) and returns its number text, which the caller keeps up to date.
engine::Text& CreateCoinPlate(engine::GameObject& parent, const std::string& name,
                              engine::ui::Anchors anchors, engine::Vector2 position);

}  // namespace game
