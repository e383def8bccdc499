#include "game/scenes/RoomScene.h"

#include "game/characters/CharacterPrefabs.h"
#include "game/frame/SceneKit.h"
#include "game/frame/TourStage.h"
#include "game/shop/FurnitureSlots.h"
#include "game/ui/DialogueBalloon.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/StretchImage.h"
#include "game/ui/furniture/FurnitureLayout.h"
#include "game/ui/wardrobe/WardrobeUtils.h"

namespace game {

namespace {
// The floor point between the feet, on the room's rug (world units).
constexpr engine::Vector3 GROWN_UP_SPOT{0.0f, -4.5f, 0.0f};
constexpr engine::Vector3 BABY_SPOT{0.0f, -4.0f, 0.0f};
}  // namespace

void BuildRoomScene(engine::Scene& scene, const Room& room) {
    StretchImage::Apply(AddBackdrop(scene, room.backdrop));
    // A tour room shows the grown-up: the stage is set before anything that dresses or picks a pet wakes.
    if (room.tour) scene.CreateObject("TourStage").AddComponent<TourStage>();
    // Both pets stand in every room; the one that does not match the saved experience switches itself off.
    BuildGrownUp(scene, GROWN_UP_SPOT);
    BuildBaby(scene, BABY_SPOT);
    AddWardrobeUtils(scene);
    FurnitureLayout::AddSlots(scene, FurnitureSlots::CatalogueScene(room.scene));
    engine::GameObject& controller = scene.CreateObject("RoomController");
    if (room.build) room.build(scene, controller);
    engine::GameObject& canvas = AddCanvas(scene, "HUD");
    BuildHud(canvas, room);
    // The reminders are the pet's sentences; the balloon sits over the HUD's panels.
    if (room.reminders) DialogueBalloon::Create(canvas);
}

}  // namespace game
