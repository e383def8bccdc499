/*
 * Plays the puzzle's sound effects through the AudioSource on its own object, which Start looks
 * up, so PlaySound is silent until then.
 */
#include "game/puzzle/PuzzleSound.h"

#include "engine/scene/GameObject.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"

namespace game {

PuzzleSound* PuzzleSound::instance = nullptr;

void PuzzleSound::Awake() {
    BindInstance(instance);
}

void PuzzleSound::Start() {
    audioSource = gameObject().GetComponent<engine::AudioSource>();
}

void PuzzleSound::PlaySound(const std::shared_ptr<engine::AudioClip>& sound) const {
    // With nothing stored the setting counts as 1, so sounds play.
    if (!audioSource || !sound || engine::Prefs::GetInt(Constants::SOUND, 1) != 1) return;
    audioSource->PlayOneShot(sound);
}

}  // namespace game
