#include "game/frame/ColliderPositioner.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

namespace game {

ColliderPositioner& ColliderPositioner::Create(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateObject("SideWalls");
    auto& positioner = object.AddComponent<ColliderPositioner>();
    for (engine::GameObject** wall : {&positioner.colLeft, &positioner.colRight}) {
        engine::GameObject& w =
            scene.CreateObject(wall == &positioner.colLeft ? "colLeft" : "colRight", &object.transform());
        // A unit box scaled to the wall's size, so half its x scale is half its thickness.
        w.transform().localScale = {WALL_THICKNESS, WALL_HEIGHT, 1};
        w.AddComponent<engine::BoxCollider2D>();
        *wall = &w;
    }
    return positioner;
}

void ColliderPositioner::Start() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera || !colLeft || !colRight) return;
    offset = colLeft->transform().localScale.x * 0.5f;
    planes = engine::CameraFrustum::Planes(camera->view());
    Stand(*colLeft, planes[engine::CameraFrustum::LEFT], -offset);
    Stand(*colRight, planes[engine::CameraFrustum::RIGHT], offset);
}

void ColliderPositioner::Stand(engine::GameObject& wall, const engine::Plane& plane, float outwards) {
    // A side plane's normal is level, so the wall keeps standing upright: only its place changes.
    temp = plane.ClosestPointToOrigin();
    wall.transform().SetPosition({temp.x + outwards, temp.y, wall.transform().position().z});
}

}  // namespace game
