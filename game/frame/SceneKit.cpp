/*
 * Builds the common pieces of a scene: camera, backdrop and canvas. Each Add function creates its
 * object in the given scene and returns a reference for further setup, and MainCameraOf finds the
 * camera again later by its object name.
 */
#include "game/frame/SceneKit.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/CoverBackground.h"

namespace game {

namespace {
constexpr int BACKDROP_ORDER = -1000;
}

engine::Camera& AddMainCamera(engine::Scene& scene, engine::Color background) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.tag = "MainCamera";
    object.transform().localPosition = {0, 0, -10};
    auto& camera = object.AddComponent<engine::Camera>();
    // Half the height of the view: 1920 pixels / 100 per unit / 2 = 9.6.
    camera.orthographicSize = CAMERA_ORTHOGRAPHIC_SIZE;
    camera.backgroundColor = background;
    return camera;
}

engine::Camera* MainCameraOf(engine::Scene& scene) {
    // The name must match the one given in AddMainCamera; the tag plays no part in this search.
    engine::GameObject* object = scene.Find("Main Camera");
    return object ? object->GetComponent<engine::Camera>() : nullptr;
}

engine::GameObject& AddBackdrop(engine::Scene& scene, const std::string& spritePath, std::string name) {
    engine::GameObject& object = scene.CreateObject(std::move(name));
    auto& renderer =
        object.AddComponent<engine::SpriteRenderer>(engine::AssetRegistry::Get().GetSprite(spritePath));
    renderer.sortingOrder = BACKDROP_ORDER;
    object.AddComponent<CoverBackground>();
    return object;
}

engine::GameObject& AddCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
    return engine::ui::CreateCanvas(scene, std::move(name), sortingOrder);
}

}  // namespace game
