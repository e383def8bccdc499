#pragma once
// The "Wardrobe" scene: the pet in the middle, the item's title with its padlock above it, arrows on
// both sides, the buy button under it, the group buttons at the bottom, back and coins at the top.

#include "engine/scene/Scene.h"

namespace game {

void BuildWardrobeScene(engine::Scene& scene);

}  // namespace game
