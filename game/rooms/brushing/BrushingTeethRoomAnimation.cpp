/*
 * Starts and stops the toothpaste foam on cue from the brushing clip. AddToothPasteCues puts the
 * component on the pet's Adult rig, builds the foam particles at the mouth and links the two; the
 * clip's events then reach the methods through the names registered in Awake.
 */
#include "game/rooms/brushing/BrushingTeethRoomAnimation.h"

#include "game/characters/CharacterPrefabs.h"
#include "game/rooms/RoomProps.h"

namespace game {

void BrushingTeethRoomAnimation::Awake() {
    // The clip's events call these by name.
    DefineOperation("ActivatePaste", [this] { ActivatePaste(); });
    DefineOperation("DeactivatePaste", [this] { DeactivatePaste(); });
    if (particleSystemToothPaste) particleSystemToothPaste->Stop(true);
}

void BrushingTeethRoomAnimation::ActivatePaste() {
    if (particleSystemToothPaste) particleSystemToothPaste->Play();
}

void BrushingTeethRoomAnimation::DeactivatePaste() {
    if (particleSystemToothPaste) particleSystemToothPaste->Stop();
}

void AddToothPasteCues(engine::Scene& scene) {
    if (engine::GameObject* pet = scene.Find("Character")) {
        engine::Transform* rig = pet->transform().Find("Adult");
        engine::Transform* mouth = pet->transform().Find("Adult/Body/Torso/Head/Face/Mouth");
        // Without a pet or an Adult rig nothing is added and the scene runs without foam.
        if (rig) {
            auto& cues = rig->gameObject().AddComponent<BrushingTeethRoomAnimation>();
            // If the mouth is not found under its path, the foam hangs on the rig itself.
            engine::GameObject& foam = scene.CreateObject("particleSystemToothPaste", mouth ? mouth : rig);
            auto& paste = props::Particles(foam, "bathroom/bubble", CHARACTER_SORTING_ORDER + 90);
            paste.startLifetime = {0.6f, 1.0f};
            paste.startSpeed = {0.4f, 1.0f};
            paste.startSize = {0.15f, 0.35f};
            paste.emission.rateOverTime = 16;
            paste.shape.type = engine::ParticleShapeType::Circle;
            paste.shape.radius = 0.35f;
            paste.gravityModifier = 0.05f;
            // Until this link is set the cues do nothing, because both methods check for null.
            cues.particleSystemToothPaste = &paste;
        }
    }
}

}  // namespace game
