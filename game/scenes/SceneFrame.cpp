/*
 * Wraps a scene's own builder in a fixed sequence, either at once or, through RegisterScene,
 * whenever the scene manager runs the stored builder.
 */
#include "game/scenes/SceneFrame.h"

#include <utility>

#include "game/frame/LoadingOverlay.h"
#include "game/frame/SceneKit.h"
#include "game/scenes/PersistentObjects.h"
#include "game/scenes/RoomScene.h"

namespace game {

void BuildFramed(engine::Scene& scene, const engine::SceneBuilder& build, engine::Color background) {
    AddPersistentObjects(scene);
    AddMainCamera(scene, background);
    build(scene);
    LoadingOverlay::Create(scene);
}

bool BuildFramedRoom(engine::Scene& scene, const std::string& roomScene) {
    const Room* room = Rooms::Find(roomScene);
    if (!room) return false;
    // Capturing the table row's pointer is enough here, as BuildFramed calls the builder before it
    // returns.
    BuildFramed(scene, [room](engine::Scene& s) { BuildRoomScene(s, *room); });
    return true;
}

void RegisterScene(engine::SceneManager& scenes, std::string name, engine::SceneBuilder build,
                   engine::Color background) {
    // The stored lambda owns its builder and colour, so the caller's copies may go.
    scenes.Register(std::move(name), [build = std::move(build), background](engine::Scene& scene) {
        BuildFramed(scene, build, background);
    });
}

}  // namespace game
