/*
 * Flips the saved sound and music settings and applies the change at once. Effects are muted
 * source by source with their volumes remembered in this object, so the same SoundSwitch has to do
 * the muting and the restoring; music is simply stopped or started through AudioManager.
 */
#include "game/frame/SoundSwitch.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "game/frame/AudioManager.h"
#include "game/frame/Constants.h"

namespace game {

using engine::Prefs;

bool SoundSwitch::ToggleSound(engine::Engine& engine) {
    const int sound = Prefs::GetInt(Constants::SOUND);
    // A saved value other than 0 or 1 changes nothing.
    if (sound != 0 && sound != 1) return false;
    const bool turnOn = sound == 0;
    Prefs::SetInt(Constants::SOUND, turnOn ? 1 : 0);
    arrayAudioSource = engine.System<engine::AudioSystem>().AllSources();
    if (arrayAudioSource.size() > REMEMBERED_VOLUMES)
        engine::Log::Once(
            "sound-switch-sources", engine::LogLevel::Warning,
            "more sound sources than the sound switch remembers; the extra ones are left alone");
    const size_t count = std::min(arrayAudioSource.size(), REMEMBERED_VOLUMES);
    for (size_t i = 0; i < count; ++i) {
        engine::AudioSource* source = arrayAudioSource[i];
        // The skipped music source still uses up its index, so the slots keep matching the list.
        if (source->gameObject().name == AudioManager::OBJECT_NAME) continue;  // the music keeps playing
        if (turnOn) {
            // 0 marks an empty slot or a source that was already silent. A source at 0.6 is stored
            // as 0.6, muted, then set back to 0.6.
            if (arrayAudioSourceBackup[i] != 0) source->volume = arrayAudioSourceBackup[i];
        } else {
            arrayAudioSourceBackup[i] = source->volume;
            source->volume = 0;
        }
    }
    return turnOn;
}

bool SoundSwitch::ToggleMusic() {
    const int music = Prefs::GetInt(Constants::MUSIC);
    if (music == 1) {
        Prefs::SetInt(Constants::MUSIC, 0);
        if (AudioManager::instance) AudioManager::instance->StopSound();
        return false;
    }
    if (music == 0) {
        Prefs::SetInt(Constants::MUSIC, 1);
        if (AudioManager::instance) AudioManager::instance->PlaySound();
        return true;
    }
    return false;
}

}  // namespace game
