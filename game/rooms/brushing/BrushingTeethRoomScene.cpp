/*
 * Wires the tooth brushing room together: the controller object gets the room component and the
 * sound source it plays from, the scene gets the toothpaste cues, and the room keeps pointers to
 * the source and the transition circle.
 */
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/RoomBuilders.h"
#include "game/rooms/RoomProps.h"
#include "game/rooms/TransitionCircle.h"
#include "game/rooms/brushing/BrushingTeethRoom.h"
#include "game/rooms/brushing/BrushingTeethRoomAnimation.h"

namespace game {

void BuildBrushingTeethRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& room = controller.AddComponent<BrushingTeethRoom>();
    auto& sound = controller.AddComponent<engine::AudioSource>();
    sound.clip = engine::AssetRegistry::Get().GetAudioClip("shared/brushingTeeth");
    room.audioSource = &sound;

    AddToothPasteCues(scene);
    room.transitionCircle = &TransitionCircle::Create(scene, "transitionCircle");
}

}  // namespace game
