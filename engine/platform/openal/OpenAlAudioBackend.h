#pragma once
// The sound device through OpenAL: one source per voice, the best resampler the library offers.

#include <AL/al.h>
#include <AL/alc.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/openal/OpenAlBufferCache.h"

namespace engine {

class OpenAlAudioBackend : public AudioBackend {
  public:
    // Null (reason in error) when the device cannot be opened.
    static std::unique_ptr<OpenAlAudioBackend> Open(std::string_view deviceName, std::string& error);
    ~OpenAlAudioBackend() override;

    std::string name() const override { return "OpenAL (" + deviceName_ + ")"; }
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

    // The resampler used for pitched playback (empty without the extension).
    const std::string& resamplerName() const { return resamplerName_; }

  private:
    struct Voice {
        ALuint source = 0;
        ALuint buffer = 0;
        std::shared_ptr<const AudioClip> clip;  // kept alive while the device plays it
        VoiceSettings applied;
    };
    OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, bool floatSamples);
    void ChooseResampler();
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;
    void Detach(Voice& voice);

    ALCdevice* device_;
    ALCcontext* context_;
    std::string deviceName_;
    std::unique_ptr<OpenAlBufferCache> buffers_;  // released before the context that owns them
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId nextId_ = 1;
    ALint resampler_ = -1;
    std::string resamplerName_;
};

}  // namespace engine
