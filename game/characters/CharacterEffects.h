#pragma once
// The pets' effects: the stars that circle the head after a fall, the fart cloud and the sleep symbols.

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace game {

// "headStars" under headTop: a particle system of little stars, played by the controller, whose
// emitter is carried round the head; scale 1 is the grown-up's size.
engine::GameObject& AddHeadStars(engine::GameObject& headTop, float scale);
// One fart cloud (soft green puffs that billow, drift up and fade, then the object removes itself).
engine::Prefab FartCloudPrefab(float scale);
// The "Z"s that float up from a sleeping pet, on the object given (which places and orders them).
engine::ParticleSystem& AddSleepSymbols(engine::GameObject& object);

}  // namespace game
