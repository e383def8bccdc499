/*
 * Forwards ray casts to the 3D physics system of the current engine, looked up on each call.
 */
#include "engine/physics/Physics3D.h"

#include "engine/scene/Engine.h"

namespace engine {

bool Physics3D::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                        bool hitTriggers) {
    Engine* engine = Engine::Current();
    // Cleared before the engine is checked, so without one the caller does not keep an old hit.
    hit = {};
    // The && stops at a null engine, so the system is not asked for and the result is false.
    return engine && engine->System<PhysicsSystem3D>().Raycast(ray, hit, maxDistance, layerMask, hitTriggers);
}

std::vector<RaycastHit> Physics3D::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                              bool hitTriggers) {
    Engine* engine = Engine::Current();
    if (!engine) return {};
    return engine->System<PhysicsSystem3D>().RaycastAll(ray, maxDistance, layerMask, hitTriggers);
}

}  // namespace engine
