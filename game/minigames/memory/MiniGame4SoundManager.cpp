/*
 * Plays the effects and the music as far as the two switches allow; Start prepares the switches
 * before the music, and other classes call in through instance.
 */
#include "game/minigames/memory/MiniGame4SoundManager.h"

#include "game/minigames/kit/MiniGameScene.h"

namespace game {

MiniGame4SoundManager* MiniGame4SoundManager::instance = nullptr;

void MiniGame4SoundManager::Awake() {
    BindInstance(instance);
}

void MiniGame4SoundManager::Start() {
    // Init comes first, because musicOn is read right after it.
    switches.Init();
    BackgroundMusic(switches.musicOn());
}

void MiniGame4SoundManager::OnPlaySound(const std::shared_ptr<engine::AudioClip>& clip) const {
    minigame::EffectPlayer{soundSource, &switches}.Play(clip);
}

void MiniGame4SoundManager::BackgroundMusic(bool on) const {
    if (!backgroundMusic) return;
    if (!on)
        backgroundMusic->Stop();
    else if (!backgroundMusic->isPlaying())
        backgroundMusic->Play();
}

}  // namespace game
