#pragma once
// Owns the sound device and the microphone and drives every audio source once per frame.
//
// The system plays on the sound device and listens to the microphone the host handed to the engine
// (EngineBackends), or on a silent backend and a silent fake microphone when it handed none. Time runs
// in real (unscaled) time.

#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Microphone.h"
#include "engine/scene/EngineSystem.h"
#include "engine/scene/Handle.h"

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
  public:
    explicit AudioSystem(Engine& engine);
    ~AudioSystem() override;

    // Early in each frame point, so sounds started by interface events begin at this frame's time.
    int order() const override { return -100; }

    // Replaces the device; what was playing on the old one stops.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    Microphone& microphone() { return microphone_; }

    // Every source of all loaded scenes, the surviving ones included, in creation order.
    std::vector<AudioSource*> AllSources(bool includeInactive = false) const;

    // Frame point 1: real time passes for voices, delayed starts and the microphone.
    void AfterInput() override;
    // Frame point 7: volumes, pitches and loops changed during the frame reach the device.
    void Render() override;
    // A phone silences a background application: what plays is paused and picks up again on return.
    void OnApplicationPause(bool paused) override;

    // --- used by AudioSource ---
    void Register(AudioSource& source);
    void Unregister(AudioSource& source);

  private:
    std::unique_ptr<AudioBackend> backend_;
    Microphone microphone_;
    std::vector<AudioSource*> sources_;
    std::vector<Handle<AudioSource>> pausedByApplication_;
};

}  // namespace engine
