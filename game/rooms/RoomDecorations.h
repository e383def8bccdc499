#pragma once
// The rooms' living decorations, one call per room builder: the playground's parrot and falling present,
// the gym's monkey, the bedroom's candle and wall clock, and the side walls that keep the bathroom's
// ball on screen.

#include "engine/scene/Scene.h"

namespace game::decorations {

void AddPlaygroundDecorations(engine::Scene& scene);
void AddGymDecorations(engine::Scene& scene);
void AddBedroomDecorations(engine::Scene& scene);
void AddSideWalls(engine::Scene& scene);

}  // namespace game::decorations
