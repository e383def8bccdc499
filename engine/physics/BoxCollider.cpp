/*
 * Casts rays against a box and finds its world extent. The cast takes the ray into the object's
 * space, where the box is axis-aligned, and turns only the resulting normal back. The extent goes
 * the other way: the corners are mapped to world space and boxed there.
 */
#include "engine/physics/BoxCollider.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/physics/RaycastHit.h"

namespace engine {
namespace {
float Axis(Vector3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
Vector3 UnitAxis(int axis, float sign) {
    return {axis == 0 ? sign : 0.0f, axis == 1 ? sign : 0.0f, axis == 2 ? sign : 0.0f};
}
}  // namespace

bool BoxCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    const Ray local = ToLocal(ray);
    const Vector3 half{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f, std::fabs(size.z) * 0.5f};
    const Vector3 lo = center - half, hi = center + half;
    // Slabs: the ray is inside the box between the latest entry and the earliest exit.
    float enter = -std::numeric_limits<float>::infinity(), leave = std::numeric_limits<float>::infinity();
    int enterAxis = 0;
    float enterSign = -1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = Axis(local.origin, axis), d = Axis(local.direction, axis);
        const float a = Axis(lo, axis), b = Axis(hi, axis);
        // Nearly parallel to this pair of faces, the division below would blow up. Such a ray
        // misses if it starts outside them; otherwise the axis sets no limit.
        if (std::fabs(d) < 1e-12f) {
            if (o < a || o > b) return false;
            continue;
        }
        float t1 = (a - o) / d, t2 = (b - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > enter) {
            enter = t1;
            enterAxis = axis;
            // The normal of the entered face points against the ray: for a unit box at the origin
            // and a ray from z = -5 along +z, t1 is 4.5, t2 is 5.5 and the sign is -1.
            enterSign = d > 0.0f ? -1.0f : 1.0f;
        }
        leave = std::min(leave, t2);
        if (enter > leave) return false;
    }
    // A negative entry means the ray starts inside the box or has it behind. hit is written only
    // after this check, so a miss leaves it alone.
    if (enter < 0.0f || enter > maxDistance) return false;
    hit = {};
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = enter;
    hit.point = ray.GetPoint(enter);
    hit.normal = DirectionToWorld(local.origin + local.direction * enter, UnitAxis(enterAxis, enterSign));
    return true;
}

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    const Vector3 h = size * 0.5f;
    std::array<Vector3, 8> corners;
    // The low three bits of i pick the side on x, y and z: i = 5 (binary 101) gives +x, -y, +z.
    for (int i = 0; i < 8; ++i)
        corners[static_cast<size_t>(i)] = t.TransformPoint(
            center + Vector3{(i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z});
    return Bounds::Around(corners);
}

}  // namespace engine
