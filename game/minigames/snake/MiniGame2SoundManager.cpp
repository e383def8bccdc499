/*
 * Plays the snake's effects through one shared source and reads the stored sound switch at every
 * call, so a change counts from the next sound on.
 */
#include "game/minigames/snake/MiniGame2SoundManager.h"

#include "engine/storage/Prefs.h"
#include "game/minigames/snake/MiniGame2Constants.h"

namespace game {

MiniGame2SoundManager* MiniGame2SoundManager::instance = nullptr;

void MiniGame2SoundManager::Awake() {
    BindInstance(instance);
}

void MiniGame2SoundManager::Play(Clip clip) {
    // A switch that was never stored counts as on.
    if (!source || engine::Prefs::GetInt(MiniGame2Constants::SOUND, 1) != 1) return;
    // Indexed by the value of Clip, so the order must match the enum: Swipe is 3, the fourth
    // entry.
    const LazyClip* clips[] = {&die, &bite, &button, &swipe};
    if (const auto& sound = clips[static_cast<int>(clip)]->get()) source->PlayOneShot(sound);
}

}  // namespace game
