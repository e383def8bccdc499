/*
 * Passes each requested clip, with the shared audio source and the switches, to a short-lived
 * EffectPlayer that does the playing.
 */
#include "game/minigames/paddle/MiniGame5SoundManager.h"

#include "game/minigames/kit/MiniGameScene.h"

namespace game {

MiniGame5SoundManager* MiniGame5SoundManager::instance = nullptr;

void MiniGame5SoundManager::Awake() {
    BindInstance(instance);
}

void MiniGame5SoundManager::Play(const std::shared_ptr<engine::AudioClip>& clip) const {
    minigame::EffectPlayer{source, &switches}.Play(clip);
}

}  // namespace game
