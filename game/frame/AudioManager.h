#pragma once
// Plays the rooms' background music (the baby's or the grown-up's) and holds the shared clip library.
// Lives for the whole run on an object named "AudioManager", which the effects switch never mutes.

#include <memory>
#include <string_view>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/frame/SharedClips.h"

namespace game {

class AudioManager : public engine::Component {
  public:
    static AudioManager* instance;
    static constexpr const char* OBJECT_NAME = "AudioManager";

    engine::AudioSource* source = nullptr;
    LazyClip backgroundMusic{"music/room_grownup"};   // the grown-up's room music
    LazyClip backgroundMusicBaby{"music/room_baby"};  // the baby's room music
    SharedClips clips;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts the music if "Music" is 1 (default 1) and it is not already playing.
    void PlaySound();
    void StopSound();

    // The music rule of each scene load: the baby's or the grown-up's music; silence in mini-games
    // and colouring-book scenes.
    void OnSceneLoaded(std::string_view sceneName);
    static bool SilencesRoomMusic(std::string_view sceneName);

    // An effect on a source while "Sound" is 1: the rule every click and chime of the game follows.
    static void PlayEffect(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip);
    // The game's one button click.
    static void PlayButtonClick(engine::AudioSource* source);

  private:
    int listener_ = 0;
};

}  // namespace game
