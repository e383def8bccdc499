/*
 * Derives clip planes and cross-section corners from the view's world rectangle, so both follow
 * its aspect.
 */
#include "engine/render/CameraFrustum.h"

namespace engine {

std::array<Plane, 6> CameraFrustum::Planes(const CameraView& view) {
    const Rect r = view.worldRect();
    const float left = r.x, right = r.x + r.width, bottom = r.y, top = r.y + r.height;
    // Dot(normal, p) + distance is positive inside: a left edge at -3 stores 3, so x = -2 gives 1.
    // With cameraZ -10, the far plane lies at z = 990.
    return {{
        {{1, 0, 0}, -left},
        {{-1, 0, 0}, right},
        {{0, 1, 0}, -bottom},
        {{0, -1, 0}, top},
        {{0, 0, 1}, -(view.cameraZ + NEAR_CLIP)},
        {{0, 0, -1}, view.cameraZ + FAR_CLIP},
    }};
}

std::array<Vector3, 4> CameraFrustum::Corners(const CameraView& view, float distance) {
    const Rect r = view.worldRect();
    const float z = view.cameraZ + distance;
    return {{{r.x, r.y, z},
             {r.x, r.y + r.height, z},
             {r.x + r.width, r.y + r.height, z},
             {r.x + r.width, r.y, z}}};
}

}  // namespace engine
