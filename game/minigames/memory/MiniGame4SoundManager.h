#pragma once
// The memory game's sounds (single instance): effects on one source while its sound switch is on, and
// the background music.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/minigames/kit/MiniGameSwitches.h"

namespace game {

class MiniGame4SoundManager : public engine::Component {
  public:
    static MiniGame4SoundManager* instance;
    static constexpr const char* SOUND = "MiniGame4Sound";
    static constexpr const char* MUSIC = "MiniGame4Music";

    engine::AudioSource* backgroundMusic = nullptr;
    engine::AudioSource* soundSource = nullptr;
    std::shared_ptr<engine::AudioClip> button, squareTouch, match, nomatch, gameWon;
    MiniGameSwitches switches{SOUND, MUSIC};

    void Awake() override;
    void Start() override;
    void OnPlaySound(const std::shared_ptr<engine::AudioClip>& clip) const;
    // Starts the music when on and not already playing; stops it when off.
    void BackgroundMusic(bool on) const;
};

}  // namespace game
