#pragma once
// The pets' two effects: the stars that circle the head after a fall and the fart cloud.

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

// "headStars" under headTop: a particle system of little stars, played by the controller, whose
// emitter is carried round the head; scale 1 is the grown-up's size.
engine::GameObject& AddHeadStars(engine::GameObject& headTop, float scale);
// One fart cloud (soft green puffs that billow, drift up and fade, then the object removes itself).
engine::Prefab FartCloudPrefab(float scale);

}  // namespace game
