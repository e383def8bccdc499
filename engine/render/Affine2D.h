#pragma once
// A 2D affine transform (2x2 linear part plus translation) used to place quads in the world or on screen.

#include "engine/core/Math.h"

namespace engine {

class Transform;

struct Affine2D {
    // | a c tx |
    // | b d ty |
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    static Affine2D Identity() { return {}; }
    static Affine2D Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D Rotation(float degrees);
    // Translation * Rotation * Scale, the order transforms compose in.
    static Affine2D TRS(Vector2 position, float degrees, Vector2 scale);
    // The world matrix of a transform, composed through its parents. A rotation about x or y (used for
    // flips and shakes) shows as the projection of that axis: 180 degrees about y mirrors x.
    static Affine2D FromTransform(const Transform& transform);
    // The step from the parent's space to this transform's space alone.
    static Affine2D FromLocal(const Transform& transform);

    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    float Determinant() const { return a * d - b * c; }
    // The axis-aligned bounds of a transformed rectangle.
    Rect Bounds(const Rect& local) const;
    Affine2D Inverse() const;
};

}  // namespace engine
