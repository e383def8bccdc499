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

    // The clip's paste cues reach the component on the rig root, beside the animator.
    if (engine::GameObject* pet = scene.Find("Character")) {
        engine::Transform* rig = pet->transform().Find("Adult");
        engine::Transform* mouth = pet->transform().Find("Adult/Body/Torso/Head/Face/Mouth");
        if (rig) {
            auto& cues = rig->gameObject().AddComponent<BrushingTeethRoomAnimation>();
            engine::GameObject& foam = scene.CreateObject("particleSystemToothPaste", mouth ? mouth : rig);
            auto& paste = props::Particles(foam, "bathroom/bubble", CHARACTER_SORTING_ORDER + 90);
            paste.startLifetime = {0.6f, 1.0f};
            paste.startSpeed = {0.4f, 1.0f};
            paste.startSize = {0.15f, 0.35f};
            paste.emission.rateOverTime = 16;
            paste.shape.type = engine::ParticleShapeType::Circle;
            paste.shape.radius = 0.35f;
            paste.gravityModifier = 0.05f;
            cues.particleSystemToothPaste = &paste;
        }
    }
    room.transitionCircle = &TransitionCircle::Create(scene, "transitionCircle");
}

}  // namespace game
