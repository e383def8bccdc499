#include "game/frame/FrustumCorners.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFrustum.h"
#include "engine/scene/Scene.h"

namespace game {

void FrustumCorners::Start() {
    for (engine::GameObject** marker : {&nula, &jedan, &dva, &tri})
        *marker = &gameObject().scene().CreateObject(MARKER_NAME, &transform());  // they go with it
}

void FrustumCorners::Update() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !nula) return;
    // One eye: the mono corners are the only set a flat screen has.
    const auto corners = engine::CameraFrustum::Corners(camera->view(), engine::CameraFrustum::FAR_CLIP);
    const std::array<engine::GameObject*, 4> markers{nula, jedan, dva, tri};
    for (size_t i = 0; i < markers.size(); ++i)
        if (markers[i]) markers[i]->transform().SetPosition(corners[i]);
}

}  // namespace game
