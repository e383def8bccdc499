#pragma once
// The colouring book's own sounds: its music and effects through two mixer groups whose volumes the
// menu mutes and the preference store keeps. One manager lives while the player is in the book.

#include <memory>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/colouring/BookLifetime.h"

namespace game::colouring {

class ColoringBookAudioManager : public engine::Component {
  public:
    static constexpr const char* OBJECT_NAME = "ColoringBookAudioManager";
    static constexpr const char* BACKGROUND_VOL = "backgroundVol";
    static constexpr const char* SFX_VOL = "sfxVol";
    static constexpr float MUTED_VOL = -80.0f;
    static ColoringBookAudioManager* instance;

    std::shared_ptr<engine::AudioMixer> mixer;
    engine::AudioSource* background = nullptr;
    engine::AudioSource* bucket = nullptr;
    engine::AudioSource* eraser = nullptr;
    engine::AudioSource* hint = nullptr;
    engine::AudioSource* pencil = nullptr;
    float startBackgroundVol = 0.0f;
    float startSfxVol = 0.0f;
    float savedBackgroundVol = 0.0f;
    float savedSfxVol = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void PlaySound(engine::AudioSource* sound);
    void StopSound(engine::AudioSource* sound);
    static bool IsPlaying(const engine::AudioSource* sound) { return sound && sound->isPlaying(); }
    void ToggleBackgroundMute();
    void ToggleSfxMute();

    // The button tick, when a manager lives (every screen of the book plays it).
    static void PlayHint();
    // Adds the manager with its mixer and clips to a book scene being built unless one lives already.
    static void Ensure(engine::Scene& scene);

  private:
    float Toggle(const char* parameter, float startVol);
    BookLifetime lifetime_;
};

}  // namespace game::colouring
