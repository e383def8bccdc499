/*
 * Keeps the audio sources and the toggle buttons in step with the saved switches. A button handler
 * flips its switch, saves, then calls UpdateButtons, which pushes the saved values onto sprites
 * and sources. The effects go through Play, which stays silent while the sound source is off.
 */
#include "game/minigames/runner/MiniGame1MusicHandler.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/runner/MiniGame1SaveManager.h"

namespace game {

void MiniGame1MusicHandler::Start() {
    if (!musicOnCamera) musicOnCamera = gameObject().GetComponent<engine::AudioSource>();
    UpdateButtons();
}

void MiniGame1MusicHandler::UpdateButtons() {
    const bool music = MiniGame1SaveManager::musicEnabled == 1;
    const bool sound = MiniGame1SaveManager::soundEnabled == 1;
    for (engine::Image* button : musicButton)
        if (button) button->sprite = music ? musicOn : musicOff;
    for (engine::Image* button : soundButton)
        if (button) button->sprite = sound ? soundOn : soundOff;
    if (musicOnCamera) {
        musicOnCamera->SetEnabled(music);
        // Refreshing for the sound switch also passes here, so a track already playing must not be
        // restarted.
        if (music && !musicOnCamera->isPlaying()) musicOnCamera->Play();
    }
    if (soundSource) soundSource->SetEnabled(sound);
}

void MiniGame1MusicHandler::OnButtonSound() {
    // The new value comes from the source itself: enabled gives 0, disabled or missing gives 1.
    MiniGame1SaveManager::soundEnabled = soundSource && soundSource->enabled() ? 0 : 1;
    MiniGame1SaveManager::SaveData();
    UpdateButtons();
}

void MiniGame1MusicHandler::OnButtonMusic() {
    MiniGame1SaveManager::musicEnabled = musicOnCamera && musicOnCamera->enabled() ? 0 : 1;
    MiniGame1SaveManager::SaveData();
    UpdateButtons();
}

void MiniGame1MusicHandler::Play(const Clip& clip) {
    if (!soundSource || !soundSource->enabled() || !clip) return;
    soundSource->PlayOneShot(clip);
}

}  // namespace game
