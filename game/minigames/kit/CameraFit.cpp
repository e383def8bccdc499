/*
 * Sets the camera's orthographic size each frame, so a change of screen shape is picked up.
 */
#include "game/minigames/kit/CameraFit.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace game {

void CameraFit::LateUpdate() {
    engine::Camera* camera = target ? target : gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = std::max(camera->aspect(), 0.01f);
    // The size is half the view height. For 10.8 x 19.2 at aspect 0.45, the height needs 9.6 but
    // the width needs 5.4 / 0.45 = 12, so 12 is used.
    camera->orthographicSize = std::max(size.y * 0.5f, size.x * 0.5f / aspect);
}

}  // namespace game
