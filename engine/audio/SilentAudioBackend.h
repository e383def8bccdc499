#pragma once
// A backend without a device: voices keep their state and position by the real time handed to Advance.

#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SilentAudioBackend : public AudioBackend {
  public:
    // What a voice is doing, for tests and diagnostics.
    struct VoiceInfo {
        std::string clipName;
        VoiceState state;
        double position;
        VoiceSettings settings;
    };

    std::string name() const override { return "silent"; }
    VoiceId CreateVoice() override;
    void DestroyVoice(VoiceId voice) override;
    void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, double fromSeconds,
               const VoiceSettings& settings) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Apply(VoiceId voice, const VoiceSettings& settings) override;
    void Seek(VoiceId voice, double seconds) override;
    VoiceState State(VoiceId voice) const override;
    double Position(VoiceId voice) const override;
    void Advance(float realDeltaSeconds) override;

    // Voices that are playing or paused, in the order they were created.
    std::vector<VoiceInfo> ActiveVoices() const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        VoiceState state = VoiceState::Stopped;
        double position = 0.0;
        VoiceSettings settings;
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace engine
