#pragma once
// Builds the scene "GrowingUpRoom": the dream-sky stage, the baby and the hidden grown-up, the stars,
// the transformation animation and music, and the circular cover.

#include "engine/scene/Scene.h"

namespace game {

void BuildGrowingUpRoom(engine::Scene& scene);

}  // namespace game
