/*
 * Gives each bite its crumbs and its sound. AddFoodBiteEffects prepares a silent particle system
 * and a sound source on one object, and Bite then fires both, choosing the clip from the stage the
 * food has reached.
 */
#include "game/rooms/kitchen/FoodBiteEffects.h"

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"

namespace game {

void FoodBiteEffects::Awake() {
    if (!crumbs) crumbs = gameObject().GetComponent<engine::ParticleSystem>();
    if (!audioSource) audioSource = gameObject().GetComponent<engine::AudioSource>();
}

const char* FoodBiteEffects::YumClip(BiteStage shown, bool finished) {
    // A whole picture after a bite means the last unit was eaten up and a fresh one took its
    // place, so it sounds like a finished food.
    if (finished || shown == BiteStage::Whole) return "kitchen/yum3";
    return shown == BiteStage::Bitten ? "kitchen/yum1" : "kitchen/yum2";
}

void FoodBiteEffects::Bite(BiteStage shown, bool finished) {
    if (crumbs) crumbs->Emit(CRUMBS);
    AudioManager::PlayEffect(audioSource,
                             engine::AssetRegistry::Get().GetAudioClip(YumClip(shown, finished)));
}

FoodBiteEffects& AddFoodBiteEffects(engine::GameObject& object, int sortingOrder) {
    // Warm crumbs that spring out of the mouth and fall away, fading as they go.
    auto& crumbs = object.AddComponent<engine::ParticleSystem>();
    crumbs.playOnAwake = false;
    crumbs.looping = false;
    // Crumbs already in the air stay on their own course if the mouth moves.
    crumbs.simulationSpace = engine::SimulationSpace::World;
    crumbs.startLifetime = {0.6f, 0.9f};
    crumbs.startSpeed = {1.5f, 3.0f};
    crumbs.startSize = {0.2f, 0.34f};
    crumbs.startColor = {engine::Color::Hex(0xE8916B), engine::Color::Hex(0xFFC78A)};
    crumbs.gravityModifier = 0.45f;
    // Nothing flows by itself; crumbs appear only when Bite emits them.
    crumbs.emission.rateOverTime = 0.0f;
    crumbs.shape.type = engine::ParticleShapeType::Circle;
    crumbs.shape.radius = 0.3f;
    crumbs.sizeOverLifetime = {true, 1.0f, 0.5f};
    crumbs.colorOverLifetime = {true, engine::Color::White(), engine::Color::White().WithAlpha(0.0f)};
    crumbs.look = engine::ParticleLook::Circle;
    crumbs.sortingOrder = sortingOrder;
    // Added before the effects component, whose Awake looks for the source on this same object.
    object.AddComponent<engine::AudioSource>();
    auto& effects = object.AddComponent<FoodBiteEffects>();
    effects.crumbs = &crumbs;
    return effects;
}

}  // namespace game
