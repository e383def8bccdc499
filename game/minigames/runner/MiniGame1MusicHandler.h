#pragma once
// The runner's music and effects, each behind its own saved switch; the switch buttons on the menu and
// on the pause panel show the same state.
#include <array>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace game {

class MiniGame1MusicHandler : public engine::Component {
  public:
    static inline MiniGame1MusicHandler* instance = nullptr;
    using Clip = std::shared_ptr<engine::AudioClip>;

    engine::AudioSource* musicOnCamera = nullptr;
    engine::AudioSource* soundSource = nullptr;
    std::array<engine::Image*, 2> soundButton{};
    std::array<engine::Image*, 2> musicButton{};
    engine::SpritePtr soundOn, soundOff, musicOn, musicOff;
    Clip click, coinPickup, explosion, missionComplete, powerupPickup, powerupUsed, revive;

    void Awake() override { BindInstance(instance); }
    void Start() override;
    void UpdateButtons();
    void OnButtonSound();
    void OnButtonMusic();
    void PlayClickSound() { Play(click); }
    void PlayCoinPickup() { Play(coinPickup); }
    void PlayExplosionSound() { Play(explosion); }
    void PlayPowerupPickupSound() { Play(powerupPickup); }
    void PlayPowerupUsedSound() { Play(powerupUsed); }
    void PlayReviveSound() { Play(revive); }
    void PlayMissionCompleteSound() { Play(missionComplete); }

  private:
    void Play(const Clip& clip);
};

}  // namespace game
