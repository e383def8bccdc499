/*
 * Builds 2D matrices from position, angle and scale, chains them up a transform's parents, and
 * derives bounds and inverses from them.
 */
#include "engine/render/Affine2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

Affine2D Affine2D::Rotation(float degrees) {
    const float r = degrees * math::DEG2RAD;
    const float c = std::cos(r), s = std::sin(r);
    return {c, s, -s, c, 0, 0};
}

Affine2D Affine2D::TRS(Vector2 position, float degrees, Vector2 scale) {
    const float r = degrees * math::DEG2RAD;
    const float c = std::cos(r), s = std::sin(r);
    // The columns are the scaled, rotated axes: 90 degrees with scale (2, 3) sends x to (0, 2) and
    // y to (-3, 0).
    return {c * scale.x, s * scale.x, -s * scale.y, c * scale.y, position.x, position.y};
}

Affine2D Affine2D::FromLocal(const Transform& t) {
    // The cosine shortens the axis as it turns out of the plane: 60 degrees about y halves the
    // width.
    const float sx = t.localScale.x * std::cos(t.localEulerAngles.y * math::DEG2RAD);
    const float sy = t.localScale.y * std::cos(t.localEulerAngles.x * math::DEG2RAD);
    return TRS(t.localPosition.XY(), t.localEulerAngles.z, {sx, sy});
}

Affine2D Affine2D::FromTransform(const Transform& transform) {
    Affine2D m;
    // Each parent multiplies from the left, so a point passes through the child's own step first
    // and the root's last.
    for (const Transform* t = &transform; t; t = t->parent()) m = FromLocal(*t) * m;
    return m;
}

Rect Affine2D::Bounds(const Rect& r) const {
    const Vector2 c[4] = {Apply({r.x, r.y}), Apply({r.x + r.width, r.y}), Apply({r.x, r.y + r.height}),
                          Apply({r.x + r.width, r.y + r.height})};
    // Starting from a real corner, not zero, keeps the origin out of the bounds.
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine2D Affine2D::Inverse() const {
    const float det = Determinant();
    // A collapsed matrix, such as one with zero scale, yields all zeros, so Apply then returns (0,
    // 0).
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float inv = 1.0f / det;
    const float ia = d * inv, ib = -b * inv, ic = -c * inv, id = a * inv;
    // The translation is undone through the inverted linear part: scale 2 with tx 6 gives 0.5 and
    // -3, so 5 becomes 16 and returns to 5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
