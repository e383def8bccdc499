/*
 * Forwards static calls to the 2D physics system of the current engine. Each call looks the system
 * up again through System() and keeps no pointer, so it follows whichever engine is current. With
 * no engine, setters do nothing and getters and queries return a neutral value.
 */
#include "engine/physics/Physics2D.h"

#include "engine/scene/Engine.h"

namespace engine {

// Null only when there is no current engine; callers must check before using the result.
PhysicsSystem2D* Physics2D::System() {
    Engine* engine = Engine::Current();
    return engine ? &engine->System<PhysicsSystem2D>() : nullptr;
}

Vector2 Physics2D::gravity() {
    PhysicsSystem2D* s = System();
    // The fallback is ordinary downward gravity, not zero, so code that reads it without an engine
    // still gets a usable value.
    return s ? s->gravity() : Vector2{0.0f, -9.81f};
}

void Physics2D::SetGravity(Vector2 value) {
    // Without an engine the value is dropped, not stored for a later one.
    if (PhysicsSystem2D* s = System()) s->SetGravity(value);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The system stores whether layers collide, the opposite of ignore, hence the negation here
    // and in the getter.
    if (PhysicsSystem2D* s = System()) s->SetLayerCollision(layerA, layerB, !ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
    PhysicsSystem2D* s = System();
    // No engine gives false, which matches the default that layers collide.
    return s && !s->LayersCollide(layerA, layerB);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    return s ? s->OverlapPoint(point, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    // An empty list stands for no engine, so callers can loop over the result without a check.
    return s ? s->OverlapPointAll(point, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    return s ? s->OverlapCircle(center, radius, layerMask) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    return s ? s->OverlapCircleAll(center, radius, layerMask) : std::vector<Collider2D*>{};
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    return s ? s->OverlapBox(center, size, angleDegrees, layerMask) : nullptr;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    // A default-constructed hit is the answer when there is no system to ask.
    return s ? s->Raycast(origin, direction, distance, layerMask) : RaycastHit2D{};
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance,
                                                uint32_t layerMask) {
    PhysicsSystem2D* s = System();
    return s ? s->RaycastAll(origin, direction, distance, layerMask) : std::vector<RaycastHit2D>{};
}

}  // namespace engine
