/*
 * Converts between screen pixels and world units, and ties the camera component to the render
 * system. Camera::view() takes a snapshot of position, size and target dimensions, and the
 * conversions work on that CameraView alone. Enabling registers the camera; disabling or
 * destroying it unregisters it.
 */
#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Engine.h"

namespace engine {

Rect CameraView::worldRect() const {
    // With size 5 on a 540 by 960 screen, the height is 10 and the width 5.625.
    const float h = 2.0f * orthographicSize, w = h * aspect();
    return {position.x - w * 0.5f, position.y - h * 0.5f, w, h};
}

Vector3 CameraView::ScreenToWorldPoint(Vector3 screen) const {
    // One scale from the height serves both axes: 960 pixels over 10 units is 96, so x = 540 lies
    // 270 / 96 = 2.8125 right of the centre.
    const float ppu = pixelsPerUnit();
    return {position.x + (screen.x - static_cast<float>(screenWidth) * 0.5f) / ppu,
            position.y + (screen.y - static_cast<float>(screenHeight) * 0.5f) / ppu, cameraZ + screen.z};
}

Vector3 CameraView::WorldToScreenPoint(Vector3 world) const {
    const float ppu = pixelsPerUnit();
    return {(world.x - position.x) * ppu + static_cast<float>(screenWidth) * 0.5f,
            (world.y - position.y) * ppu + static_cast<float>(screenHeight) * 0.5f, world.z - cameraZ};
}

Ray CameraView::ScreenPointToRay(Vector2 screen) const {
    return {ScreenToWorldPoint({screen.x, screen.y, 0.0f}), {0.0f, 0.0f, 1.0f}};
}

Camera* Camera::main() {
    Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    auto* system = engine->FindSystem<RenderSystem>();
    return system ? system->mainCamera() : nullptr;
}

CameraView Camera::view() const {
    CameraView v;
    const Vector3 p = transform().position();
    v.position = p.XY();
    v.cameraZ = p.z;
    // Zero or negative sizes become a tiny positive one, because pixelsPerUnit divides by this
    // value.
    v.orthographicSize = orthographicSize > 1e-6f ? orthographicSize : 1e-6f;
    if (targetTexture) {
        v.screenWidth = targetTexture->width();
        v.screenHeight = targetTexture->height();
    } else {
        v.screenWidth = engine().screen().width;
        v.screenHeight = engine().screen().height;
    }
    return v;
}

void Camera::Render() {
    engine().System<RenderSystem>().RenderCamera(*this);
}

bool Camera::Sees(const GameObject& object) const {
    const int layer = object.layer;
    // Shifting a 32-bit mask by a negative count or by 32 or more is undefined, so such layers
    // count as unseen.
    if (layer < 0 || layer > 31) return false;
    return (cullingMask >> static_cast<uint32_t>(layer)) & 1u;
}

void Camera::OnEnable() {
    engine().System<RenderSystem>().RegisterCamera(*this);
}

void Camera::OnDisable() {
    if (system_) system_->UnregisterCamera(*this);
}

Camera::~Camera() {
    // Covers destruction while system_ is still set, so the system is told before the object is
    // gone.
    if (system_) system_->UnregisterCamera(*this);
}

}  // namespace engine
