/*
 * Offers the 2D physics system as static functions, so gameplay code needs no engine reference. No
 * state is kept here: settings live in the current engine's system and are lost to callers when
 * another engine becomes current.
 */
#pragma once
// Shortcuts to the running engine's 2D physics: queries, gravity and layer collisions. Without a
// running engine queries find nothing.

#include <vector>

#include "engine/physics/PhysicsSystem2D.h"

namespace engine {

class Physics2D {
  public:
    // Taken from the system, so the default ray length here cannot drift from the system's own
    // constant.
    static constexpr float INFINITE_DISTANCE = PhysicsSystem2D::INFINITE_DISTANCE;

    static Vector2 gravity();
    static void SetGravity(Vector2 value);
    // Passing false for ignore makes the two layers collide again.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Can be null, so check the result before using it.
    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    // The mask has one bit per layer; combine LayerBit values to search several, such as
    // LayerBit(2) | LayerBit(4).
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = ALL_LAYERS);
    static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = ALL_LAYERS);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask = ALL_LAYERS);
    static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                  uint32_t layerMask = ALL_LAYERS);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = INFINITE_DISTANCE,
                                uint32_t layerMask = ALL_LAYERS);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = INFINITE_DISTANCE,
                                                uint32_t layerMask = ALL_LAYERS);

  private:
    static PhysicsSystem2D* System();
};

}  // namespace engine
