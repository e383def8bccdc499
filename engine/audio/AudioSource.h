#pragma once
// A component that plays clips on its object: volume, pitch, loop, delays, one-shots and a mixer route.

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
  public:
    static constexpr float MIN_PITCH = 0.1f;
    static constexpr float MAX_PITCH = 3.0f;

    std::shared_ptr<AudioClip> clip;  // a new clip is heard from the next Play
    float volume = 1.0f;              // 0..1
    float pitch = 1.0f;               // MIN_PITCH..MAX_PITCH; also scales the speed
    bool loop = false;
    bool mute = false;
    // Plays clip whenever the source becomes active and enabled (scene start, reactivation).
    bool playOnAwake = false;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    AudioSource() = default;
    ~AudioSource() override;

    // Plays clip from the start (or from a time set while stopped), restarting it if it plays.
    void Play();
    // Plays clip after this many seconds of real time; isPlaying is true while it waits.
    void PlayDelayed(double delaySeconds);
    void Play(double delaySeconds) { PlayDelayed(delaySeconds); }
    // Plays another clip over whatever this source plays, once, at volume × volumeScale.
    void PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale = 1.0f);
    // Ends the clip, one-shots and a pending delayed start.
    void Stop();
    void Pause();
    void UnPause();

    // True while the clip or a one-shot sounds, or a delayed start waits; false while paused.
    bool isPlaying() const;
    // Playback position of clip in seconds.
    double time() const;
    // Seeks a playing or paused clip; on a stopped source, where the next Play starts.
    void SetTime(double seconds);

    // Every source of all loaded scenes, the surviving ones included, in creation order.
    static std::vector<AudioSource*> AllSources(bool includeInactive = false);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // --- used by AudioSystem ---
    void CountDelay(float realDeltaSeconds);
    // Hands changed volume, pitch and loop to the device and lets finished one-shots go.
    void Sync();
    // The device changed: voices of the old one are gone.
    void ForgetVoices();
    void DetachSystem() { system_ = nullptr; }

  private:
    struct OneShot {
        AudioBackend::VoiceId voice;
        float volumeScale;
    };
    AudioBackend* Backend();
    AudioBackend* BackendIfAny() const;
    VoiceSettings Settings(float volumeScale, bool looping) const;
    void StartClip(double fromSeconds);
    void ReleaseVoices();

    AudioSystem* system_ = nullptr;
    AudioBackend::VoiceId voice_ = 0;
    std::vector<OneShot> oneShots_;
    std::optional<double> delay_;
    double startAt_ = 0.0;
    bool paused_ = false;
};

}  // namespace engine
