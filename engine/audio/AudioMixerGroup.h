#pragma once
// A bus of a mixer that sources route to; its volume and its parents' volumes scale what they play.

#include <string>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
  public:
    AudioMixerGroup(AudioMixer& mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}
    AudioMixerGroup(const AudioMixerGroup&) = delete;
    AudioMixerGroup& operator=(const AudioMixerGroup&) = delete;

    const std::string& name() const { return name_; }
    AudioMixer& mixer() const { return mixer_; }
    AudioMixerGroup* parent() const { return parent_; }

    float volumeDb() const { return volumeDb_; }
    // Clamped to the fader range; -80 dB is silence.
    void SetVolumeDb(float db);
    // Linear gain of this group and all groups above it.
    float EffectiveGain() const;

  private:
    AudioMixer& mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

}  // namespace engine
