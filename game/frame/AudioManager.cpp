/*
 * Chooses which music plays in each scene and gates the game's sound effects. Start takes the
 * shared instance and keeps the object across loads; OnEnable registers the scene listener that
 * OnDisable removes. Each load then swaps the clip if the player's stage has changed, and either
 * stops or resumes the source. PlaySound leaves a playing source alone, so the same track runs on
 * unbroken from room to room.
 */
#include "game/frame/AudioManager.h"

#include "engine/scene/Engine.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"

namespace game {

AudioManager* AudioManager::instance = nullptr;

void AudioManager::Start() {
    BindInstance(instance);
    engine().DontDestroyOnLoad(gameObject());
    // The scene that created us has loaded already: apply its rule now.
    OnSceneLoaded(engine().scenes().activeSceneName());
}

void AudioManager::OnEnable() {
    listener_ =
        engine().scenes().AddSceneLoadedListener([this](engine::Scene& s) { OnSceneLoaded(s.name()); });
}

void AudioManager::OnDisable() {
    engine().scenes().RemoveSceneLoadedListener(listener_);
    listener_ = 0;
}

bool AudioManager::SilencesRoomMusic(std::string_view sceneName) {
    for (const char* game : {Constants::MINI_GAME_1, Constants::MINI_GAME_2, Constants::MINI_GAME_3,
                             Constants::MINI_GAME_4, Constants::MINI_GAME_5})
        if (sceneName == game) return true;
    // A substring test, unlike the exact match above: "ColoringBookMainMenu" matches at position
    // 0.
    return sceneName.find(Constants::COLORING_BOOK_MARK) != std::string_view::npos;
}

void AudioManager::OnSceneLoaded(std::string_view sceneName) {
    if (!source) return;
    const bool baby = !IsGrownUp();
    const auto& wanted = (baby ? backgroundMusicBaby : backgroundMusic).get();
    if (source->clip != wanted) {
        // Stopping also makes isPlaying() false; otherwise PlaySound below would skip starting the
        // new clip.
        source->Stop();  // the other stage's music must not go on playing
        source->clip = wanted;
    }
    if (SilencesRoomMusic(sceneName))
        StopSound();
    else
        PlaySound();
}

void AudioManager::PlaySound() {
    if (!source) return;
    if (engine::Prefs::GetInt(Constants::MUSIC, 1) == 1 && !source->isPlaying()) source->Play();
}

void AudioManager::StopSound() {
    if (source) source->Stop();
}

void AudioManager::PlayEffect(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip) {
    if (source && clip && engine::Prefs::GetInt(Constants::SOUND) == 1) source->PlayOneShot(clip);
}

void AudioManager::PlayButtonClick(engine::AudioSource* source) {
    // Without a manager there is no clip library, so the click is dropped silently.
    if (instance) PlayEffect(source, instance->clips.buttonClick);
}

}  // namespace game
