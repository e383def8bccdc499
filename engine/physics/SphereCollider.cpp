/*
 * Places the sphere in the world and casts rays against it by solving a quadratic for the nearer
 * crossing.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/RaycastHit.h"

namespace engine {

Vector3 SphereCollider::worldCenter() const {
    return transform().TransformPoint(center);
}

float SphereCollider::worldRadius() const {
    const Vector3 s = transform().lossyScale();
    return std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

bool SphereCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Vector3 c = worldCenter();
    const float r = worldRadius();
    // With a direction of length 1, the crossing satisfies t * t + 2 * b * t + outside = 0. From 5
    // units away towards a sphere of radius 1, b = -5, outside = 24, disc = 1 and t = 4.
    const Vector3 m = ray.origin - c;
    const float b = Vector3::Dot(m, ray.direction);
    const float outside = Vector3::Dot(m, m) - r * r;
    if (outside <= 0.0f) return false;  // starts inside
    const float disc = b * b - outside;
    // From outside, a positive b means the ray points away.
    if (b > 0.0f || disc < 0.0f) return false;
    const float t = -b - std::sqrt(disc);
    if (t > maxDistance) return false;
    hit = {};
    hit.collider = const_cast<SphereCollider*>(this);
    hit.distance = t;
    hit.point = ray.GetPoint(t);
    hit.normal = (hit.point - c).Normalized();
    return true;
}

Bounds SphereCollider::bounds() const {
    const float r = worldRadius();
    return {worldCenter(), {2 * r, 2 * r, 2 * r}};
}

}  // namespace engine
