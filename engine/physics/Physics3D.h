#pragma once
// Shortcuts to the running engine's 3D-style ray casts (touches on characters, props and the colouring
// canvas). Without a running engine nothing is hit.

#include <vector>

#include "engine/physics/PhysicsSystem3D.h"

namespace engine {

class Physics3D {
  public:
    static constexpr float INFINITE_DISTANCE = PhysicsSystem3D::INFINITE_DISTANCE;

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = INFINITE_DISTANCE,
                        uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = INFINITE_DISTANCE,
                                              uint32_t layerMask = ALL_LAYERS, bool hitTriggers = true);
};

}  // namespace engine
