#pragma once
// The wardrobe category pictures that stand for wardrobe rewards in the level panels.

#include "game/progression/levels/RewardSlots.h"

namespace game {

// Gives the slots the six category pictures ("ui/wardrobe/outfit" ... "ui/wardrobe/footwear").
void SetWardrobePictures(RewardSlots& slots);

}  // namespace game
