#pragma once
// The components that live for the whole run (experience, energies, music and shared sounds,
// advertising) are created by whichever scene the game opens first; later scenes find their instances
// alive and add nothing.

#include "engine/scene/Scene.h"

namespace game {

// Adds every persistent component whose single instance does not exist yet to the scene being built.
void AddPersistentObjects(engine::Scene& scene);

}  // namespace game
