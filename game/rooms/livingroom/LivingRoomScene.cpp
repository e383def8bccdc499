/*
 * Builds the living room's scene parts: it attaches the LivingRoom component to the controller,
 * hangs the bubble emitter on the baby's box and lays out the side buttons. A pointer to each
 * created object goes into the component, which is how the room's own code reaches them later. The
 * button callbacks hold the component by reference, so they may run only while it exists. The
 * emitter and its sound source have playOnAwake off and wait to be started.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/RoomBuilders.h"
#include "game/rooms/RoomButtons.h"
#include "game/rooms/livingroom/LivingRoom.h"

namespace game {

namespace {

using engine::ui::Anchors;

// Above the bubbles box (its pivot is at its foot), over the pet's own drawing.
constexpr engine::Vector3 BUBBLES_MOUTH{0.0f, 2.5f, 0.0f};
constexpr int BUBBLES_ORDER = CHARACTER_SORTING_ORDER + 60;

// The parent stays null when the scene has no "CharacterBaby" or the baby has no "Bubbles" child;
// the emitter is created either way, so room.bubblesParticle is set in both cases.
engine::GameObject& AddBubbles(engine::Scene& scene) {
    engine::GameObject* baby = scene.Find("CharacterBaby");
    engine::Transform* box = baby ? baby->transform().Find("Bubbles") : nullptr;
    engine::GameObject& object = scene.CreateObject("bubblesParticle", box);
    object.transform().localPosition = BUBBLES_MOUTH;
    object.AddComponent<engine::AudioSource>().playOnAwake = false;
    auto& bubbles = object.AddComponent<engine::ParticleSystem>();
    bubbles.playOnAwake = false;
    // In world space the bubbles already in the air keep their own course when the box or the baby
    // moves.
    bubbles.simulationSpace = engine::SimulationSpace::World;
    bubbles.look = engine::ParticleLook::Sprite;
    bubbles.sprite = engine::AssetRegistry::Get().GetSprite("rooms/livingroom/bubble");
    bubbles.emission.rateOverTime = 9.0f;
    // At 9 bubbles a second and lives of 2.2 to 3.2 seconds, a steady stream keeps about 20 to 29
    // bubbles in the air (9 * 2.2 = 19.8, 9 * 3.2 = 28.8).
    bubbles.startLifetime = {2.2f, 3.2f};
    bubbles.startSpeed = {1.2f, 2.4f};
    bubbles.startSize = {0.5f, 1.1f};
    bubbles.gravityModifier = -0.02f;  // soap bubbles drift up
    bubbles.shape.angle = 40.0f;
    bubbles.shape.radius = 0.4f;
    bubbles.shape.rotation = 20.0f;  // towards the baby
    // The factors apply to the start size: the smallest bubble begins at 0.5 * 0.7 = 0.35 and the
    // largest ends at 1.1 * 1.15 = 1.265, while the colour below fades it out.
    bubbles.sizeOverLifetime = {true, 0.7f, 1.15f};
    bubbles.colorOverLifetime = {true, engine::Color::White(), engine::Color::White().WithAlpha(0.0f)};
    bubbles.sortingOrder = BUBBLES_ORDER;
    return object;
}

}  // namespace

void BuildLivingRoom(engine::Scene& scene, engine::GameObject& controller) {
    auto& room = controller.AddComponent<LivingRoom>();
    room.bubblesParticle = &AddBubbles(scene);
    RoomButtons buttons(scene);
    room.buttonPuzzle =
        &buttons.Left(0, "buttonPuzzle", "ui/hud/puzzle", [&room] { room.OnButton_Puzzle(); });
    room.buttonMiniGames =
        &buttons.Left(1, "buttonMiniGames", "ui/hud/minigames", [&room] { room.OnButton_MiniGames(); });
    room.buttonColoringBook =
        &buttons.Left(2, "buttonColoringBook", "ui/hud/colouring", [&room] { room.OnButton_ColoringBook(); });
    room.buttonRattle =
        &buttons.Right(0, "buttonRattle", "rooms/livingroom/rattle", [&room] { room.OnButton_Rattle(); });
    // Takes the same right-hand slot 0 as the rattle, which works because the two are meant for
    // different pets and are not shown together.
    room.buttonWardrobe =
        &buttons.Right(0, "buttonWardrobe", "ui/hud/wardrobe", [&room] { room.OnButton_Wardrobe(); });
}

}  // namespace game
