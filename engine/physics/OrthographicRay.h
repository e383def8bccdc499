#pragma once
// The touch ray of an orthographic camera without the camera component: from the screen point's world
// position on the camera's plane, along +z into the scene.

#include "engine/core/Input.h"
#include "engine/render/Camera.h"

namespace engine {

// cameraPosition.z is the camera's plane; orthographicSize is half the view height in world units.
Ray OrthographicRay(Vector2 screenPoint, const ScreenInfo& screen, Vector3 cameraPosition,
                    float orthographicSize);

}  // namespace engine
