#pragma once
// The snake's effect sounds, heard only while the snake's own sound switch is on.

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "game/frame/LazyClip.h"

namespace game {

class MiniGame2SoundManager : public engine::Component {
  public:
    static MiniGame2SoundManager* instance;
    enum class Clip { Die, Bite, Button, Swipe };

    LazyClip die{"minigames/snake/die"};
    LazyClip bite{"minigames/snake/bite"};
    LazyClip button{"minigames/snake/button"};
    LazyClip swipe{"minigames/snake/swipe"};
    engine::AudioSource* source = nullptr;

    void Awake() override;
    void Play(Clip clip);
};

}  // namespace game
