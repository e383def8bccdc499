#include "game/scenes/RoomScene.h"

#include "game/characters/CharacterPrefabs.h"
#include "game/frame/Constants.h"
#include "game/frame/LoadingOverlay.h"
#include "game/scenes/PersistentObjects.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/HudBuilder.h"

namespace game {

namespace {
// The floor point between the feet, on the room's rug (world units).
constexpr engine::Vector3 GROWN_UP_SPOT{0.0f, -4.5f, 0.0f};
constexpr engine::Vector3 BABY_SPOT{0.0f, -4.0f, 0.0f};
}  // namespace

void BuildRoomScene(engine::Scene& scene, const RoomDescription& room) {
    AddPersistentObjects(scene);
    AddMainCamera(scene);
    AddBackdrop(scene, room.backdrop);
    // Both pets stand in every room; the one that does not match the saved experience switches itself off.
    BuildGrownUp(scene, GROWN_UP_SPOT);
    BuildBaby(scene, BABY_SPOT);
    engine::GameObject& controller = scene.CreateObject("RoomController");
    // The bathroom's flags (shower, toilet, brushing) are read by the HUD and the pets.
    if (room.name == Constants::BATHROOM) controller.AddComponent<BathRoom>();
    engine::GameObject& canvas = AddCanvas(scene, "HUD");
    UIButtonHandler& hud = BuildHud(canvas, room.name == Constants::KITCHENROOM);
    hud.LoadingRaycaster = &LoadingOverlay::Create(scene);
}

}  // namespace game
