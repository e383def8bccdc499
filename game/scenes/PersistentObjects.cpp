/*
 * Creates the objects that outlast a single scene, each guarded by its own static instance
 * pointer, so calling this again for a later scene adds only what is missing. The checks are
 * independent of one another: one that already exists does not stop the rest from being created.
 */
#include "game/scenes/PersistentObjects.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/characters/PetVoice.h"
#include "game/frame/AudioManager.h"
#include "game/frame/SaveProblemNotice.h"
#include "game/progression/EnergyHandler.h"
#include "game/progression/XpLevel.h"
#include "game/services/AdsManager.h"

namespace game {

namespace {
// Music sits well below the effects (about -14 dBFS in the files, and a little under full volume here).
constexpr float MUSIC_VOLUME = 0.8f;
}  // namespace

void AddPersistentObjects(engine::Scene& scene) {
    if (!AudioManager::instance) {
        auto& object = scene.CreateObject(AudioManager::OBJECT_NAME);
        // The source sits on the same object as the manager that keeps a pointer to it, so neither
        // outlives the other's object.
        auto& source = object.AddComponent<engine::AudioSource>();
        source.loop = true;
        source.volume = MUSIC_VOLUME;
        auto& manager = object.AddComponent<AudioManager>();
        manager.source = &source;
    }
    if (!XpLevel::instance) scene.CreateObject("XpLevel").AddComponent<XpLevel>();
    if (!EnergyHandler::instance) scene.CreateObject("EnergyHandler").AddComponent<EnergyHandler>();
    if (!AdsManager::instance) scene.CreateObject("AdsManager").AddComponent<AdsManager>();
    if (!SaveProblemNotice::instance)
        scene.CreateObject(SaveProblemNotice::OBJECT_NAME).AddComponent<SaveProblemNotice>();
    if (!PetVoice::instance) PetVoice::Create(scene);
}

}  // namespace game
