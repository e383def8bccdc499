#pragma once
// Builds the scene "GrowingUpRoom": the dream-sky stage, the baby and the hidden grown-up, the stars,
// the transformation animation and music, and the circular cover.

#include "engine/core/Math.h"
#include "engine/scene/Scene.h"

namespace game {

constexpr engine::Color GROWING_UP_SKY = engine::Color::Hex(0xC9A8FF);
void BuildGrowingUpRoom(engine::Scene& scene);

}  // namespace game
