/*
 * Ties the engine's frame to the sound device, the microphone and the registered sources.
 * AfterInput lets real time pass for all three, and Render later has each source hand its settings
 * to the device. Sources are held as plain pointers, so one must unregister before it goes away.
 * Voice ids mean something only to the device that issued them, so sources forget theirs before
 * that device is replaced or destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/FakeMicrophoneBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

// The device the host handed in, or silence (headless runs, tests).
std::unique_ptr<AudioBackend> SoundDevice(const EngineBackends& backends) {
    std::unique_ptr<AudioBackend> device = backends.audio ? backends.audio() : nullptr;
    if (!device) device = std::make_unique<SilentAudioBackend>();
    return device;
}

std::unique_ptr<MicrophoneBackend> CaptureDevice(const EngineBackends& backends) {
    std::unique_ptr<MicrophoneBackend> device = backends.microphone ? backends.microphone() : nullptr;
    if (!device) device = std::make_unique<FakeMicrophoneBackend>();
    return device;
}

}  // namespace

AudioSystem::AudioSystem(Engine& engine)
    : EngineSystem(engine),
      backend_(SoundDevice(engine.backends())),
      microphone_(CaptureDevice(engine.backends())) {}

// A source can outlive the system, so each drops its voices and its pointer to the system while
// backend_ still exists.
AudioSystem::~AudioSystem() {
    for (AudioSource* source : sources_) {
        source->ForgetVoices();
        source->DetachSystem();
    }
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) backend = std::make_unique<SilentAudioBackend>();
    for (AudioSource* source : sources_) source->ForgetVoices();
    backend_ = std::move(backend);
}

std::vector<AudioSource*> AudioSystem::AllSources(bool includeInactive) const {
    return engine().FindObjectsOfType<AudioSource>(includeInactive);
}

void AudioSystem::Register(AudioSource& source) {
    sources_.push_back(&source);
}

void AudioSystem::Unregister(AudioSource& source) {
    std::erase(sources_, &source);
}

void AudioSystem::AfterInput() {
    const float dt = engine().time().unscaledDeltaTime;
    // The device advances before delays are counted, so a clip whose delay ends now is not also
    // moved on by this frame's dt.
    backend_->Advance(dt);
    // Index loop: a delayed start never registers sources, but stays safe if one does.
    for (size_t i = 0; i < sources_.size(); ++i) sources_[i]->CountDelay(dt);
    microphone_.Pump(dt);
}

void AudioSystem::Render() {
    for (AudioSource* source : sources_) source->Sync();
}

}  // namespace engine

namespace engine {

void AudioSystem::OnApplicationPause(bool paused) {
    if (paused) {
        // A source that was already paused does not count as playing, so it is not recorded here
        // and stays paused on return.
        for (AudioSource* source : sources_)
            if (source->isPlaying()) {
                source->Pause();
                pausedByApplication_.emplace_back(source);
            }
        return;
    }
    // A source may be destroyed while the application is paused; its handle then gives null and is
    // skipped.
    for (auto& handle : pausedByApplication_)
        if (AudioSource* source = handle.get()) source->UnPause();
    pausedByApplication_.clear();
}

}  // namespace engine
