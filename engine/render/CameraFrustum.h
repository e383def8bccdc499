#pragma once
// The view volume of an orthographic camera as six planes and as the corners of a cross-section, for
// placing things exactly at the screen's edges on any aspect ratio.

#include <array>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace engine {

// Points p with Dot(normal, p) + distance = 0; the normal points into the view.
struct Plane {
    Vector3 normal;
    float distance = 0.0f;
    // The point of the plane nearest the world origin.
    Vector3 ClosestPointToOrigin() const { return normal * -distance; }
};

struct CameraFrustum {
    static constexpr float NEAR_CLIP = 0.3f;  // in front of the camera, in world units
    static constexpr float FAR_CLIP = 1000.0f;
    enum Side { LEFT, RIGHT, BOTTOM, TOP, NEAR, FAR };

    // In the order left, right, bottom, top, near, far.
    static std::array<Plane, 6> Planes(const CameraView& view);
    // The view's corners at this distance in front of the camera: bottom-left, top-left, top-right,
    // bottom-right.
    static std::array<Vector3, 4> Corners(const CameraView& view, float distance);
};

}  // namespace engine
