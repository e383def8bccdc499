/*
 * Casts rays against a rectangle that stays parallel to the XY plane. The ray is cut with the
 * plane at the centre's world depth, and TextureCoordAt takes that point into the object's space.
 * Its result serves both as the inside test and, clamped, as the hit's texture coordinate.
 */
#include "engine/physics/QuadCollider.h"

#include <array>
#include <cmath>

#include "engine/physics/RaycastHit.h"

namespace engine {
namespace {
constexpr float EDGE_TOLERANCE = 1e-5f;  // a ray exactly on the border still hits
}

Vector2 QuadCollider::TextureCoordAt(Vector3 worldPoint) const {
    const Vector3 local = transform().InverseTransformPoint(worldPoint);
    // A zero size counts as 1 to keep the division finite; Raycast rejects such a quad itself.
    const float w = size.x == 0.0f ? 1.0f : size.x, h = size.y == 0.0f ? 1.0f : size.y;
    // With width 2 around centre 0, local x 0.5 gives (0.5 + 1) / 2 = 0.75.
    return {(local.x - (center.x - w * 0.5f)) / w, (local.y - (center.y - h * 0.5f)) / h};
}

bool QuadCollider::Raycast(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    // The world is flat: the quad lies in a plane of constant z, whatever the object's z scale.
    const float planeZ = transform().TransformPoint(center).z;
    // A ray running along the plane has no single crossing point.
    if (std::fabs(ray.direction.z) < 1e-12f) return false;
    const float t = (planeZ - ray.origin.z) / ray.direction.z;
    if (t < 0.0f || t > maxDistance) return false;
    const Vector3 point = ray.GetPoint(t);
    const Vector2 uv = TextureCoordAt(point);
    if (size.x == 0.0f || size.y == 0.0f) return false;
    if (uv.x < -EDGE_TOLERANCE || uv.x > 1.0f + EDGE_TOLERANCE || uv.y < -EDGE_TOLERANCE ||
        uv.y > 1.0f + EDGE_TOLERANCE)
        return false;
    hit = {};
    hit.collider = const_cast<QuadCollider*>(this);
    hit.distance = t;
    hit.point = point;
    hit.normal = {0.0f, 0.0f, ray.direction.z > 0.0f ? -1.0f : 1.0f};
    hit.textureCoord = {math::Clamp01(uv.x), math::Clamp01(uv.y)};
    return true;
}

Bounds QuadCollider::bounds() const {
    const Transform& t = transform();
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Rotation can make any corner the outermost one, so all four are mapped.
    const std::array<Vector3, 4> corners{
        t.TransformPoint(center + Vector3{-hx, -hy, 0.0f}), t.TransformPoint(center + Vector3{hx, -hy, 0.0f}),
        t.TransformPoint(center + Vector3{hx, hy, 0.0f}), t.TransformPoint(center + Vector3{-hx, hy, 0.0f})};
    return Bounds::Around(corners);
}

}  // namespace engine
