/*
 * Records the scene being left before loading the next, and turns a touch or mouse point into a
 * ray hit on the scene. Without a running engine or a main camera the helpers do nothing or return
 * an empty hit.
 */
#include "game/colouring/MyUtils.h"

#include "engine/core/Input.h"
#include "engine/physics/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"
#include "game/colouring/Persistent.h"

namespace game::colouring {

void MyUtils::ChangeScene(const std::string& sceneName) {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return;
    // Must come before LoadScene, while the active scene is still the one being left.
    Persistent::lastScene = e->scenes().activeSceneName();
    e->scenes().LoadScene(sceneName);
}

engine::RaycastHit MyUtils::ScreenToWorldHit(engine::Vector2 screen) {
    engine::RaycastHit hit;
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return hit;
    engine::Physics3D::Raycast(camera->ScreenPointToRay(screen), hit);
    return hit;
}

engine::RaycastHit MyUtils::MouseToWorldHit() {
    engine::Engine* e = engine::Engine::Current();
    if (!e) return {};
    const engine::Input& input = e->input();
    const engine::Vector2 point = input.touchCount() > 0 ? input.GetTouch(0).position : input.mousePosition();
    return ScreenToWorldHit(point);
}

}  // namespace game::colouring
