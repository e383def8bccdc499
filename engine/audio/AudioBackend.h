#pragma once
// The sound device as the audio system sees it: voices that each play one clip with gain, pitch and loop.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

enum class VoiceState { Stopped, Playing, Paused };

struct VoiceSettings {
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool operator==(const VoiceSettings&) const = default;
};

class AudioBackend {
  public:
    using VoiceId = uint32_t;  // 0 is no voice
    virtual ~AudioBackend() = default;

    virtual std::string name() const = 0;
    // 0 when the device has no voice left.
    virtual VoiceId CreateVoice() = 0;
    virtual void DestroyVoice(VoiceId voice) = 0;
    // Plays the clip from a position in seconds of clip time; an empty clip ends at once.
    virtual void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, double fromSeconds,
                       const VoiceSettings& settings) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Apply(VoiceId voice, const VoiceSettings& settings) = 0;
    virtual void Seek(VoiceId voice, double seconds) = 0;
    // Stopped once a clip that does not loop has played to its end.
    virtual VoiceState State(VoiceId voice) const = 0;
    // Seconds of clip time; 0 when stopped.
    virtual double Position(VoiceId voice) const = 0;
    // Once per frame on the frame thread, with the real time since the previous frame.
    virtual void Advance(float realDeltaSeconds) = 0;
};

}  // namespace engine
