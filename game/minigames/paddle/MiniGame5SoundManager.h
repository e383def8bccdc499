#pragma once
// The paddle-ball sounds (single instance), heard while the game's sound switch is on.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/minigames/kit/MiniGameSwitches.h"

namespace game {

class MiniGame5SoundManager : public engine::Component {
  public:
    static MiniGame5SoundManager* instance;
    static constexpr const char* SOUND = "MiniGame5Sound";
    static constexpr const char* MUSIC = "MiniGame5Music";

    std::shared_ptr<engine::AudioClip> button, ball, backgroundMusic, win, lose, aiScore, playerScore;
    engine::AudioSource* source = nullptr;
    MiniGameSwitches switches{SOUND, MUSIC};

    void Awake() override;
    void Play(const std::shared_ptr<engine::AudioClip>& clip) const;
};

}  // namespace game
