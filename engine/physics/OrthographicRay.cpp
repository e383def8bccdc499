/*
 * Fills a CameraView from plain values and lets it compute the ray.
 */
#include "engine/physics/OrthographicRay.h"

namespace engine {

Ray OrthographicRay(Vector2 screenPoint, const ScreenInfo& screen, Vector3 cameraPosition,
                    float orthographicSize) {
    CameraView view;
    view.position = cameraPosition.XY();
    view.cameraZ = cameraPosition.z;
    // Zero, negative and NaN sizes fail the comparison and become a tiny positive one, so the view
    // keeps some height.
    view.orthographicSize = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    view.screenWidth = screen.width;
    view.screenHeight = screen.height;
    return view.ScreenPointToRay(screenPoint);
}

}  // namespace engine
