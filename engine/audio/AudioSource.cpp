/*
 * Plays the source's clip on one reusable voice and each one-shot on a voice of its own, all
 * through the audio system's backend. The first request to play looks up the system and registers
 * the source; until then the stopping and querying methods have no device to talk to. Delays and
 * start positions wait in delay_ and startAt_ until StartClip hands the clip over. CountDelay runs
 * the delay down, Sync refreshes the voices and frees finished one-shots, and ReleaseVoices gives
 * everything back.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::~AudioSource() {
    ReleaseVoices();
}

std::vector<AudioSource*> AudioSource::AllSources(bool includeInactive) {
    Engine* e = Engine::Current();
    return e ? e->FindObjectsOfType<AudioSource>(includeInactive) : std::vector<AudioSource*>{};
}

// Registers as a side effect, so only methods that start sound call it; the others use
// BackendIfAny.
AudioBackend* AudioSource::Backend() {
    if (!system_) {
        system_ = &engine().System<AudioSystem>();
        system_->Register(*this);
    }
    return &system_->backend();
}

AudioBackend* AudioSource::BackendIfAny() const {
    return system_ ? &system_->backend() : nullptr;
}

// volume is held to 0..1 but volumeScale only to 0 and up, so a one-shot can be louder than the
// source's own clip: volume 0.5 with scale 2 gives 1.0 before the mixer group's gain.
VoiceSettings AudioSource::Settings(float volumeScale, bool looping) const {
    float gain = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * std::max(0.0f, volumeScale);
    if (outputAudioMixerGroup) gain *= outputAudioMixerGroup->EffectiveGain();
    // A NaN pitch falls to the lowest one instead of reaching the device.
    const float p = pitch >= MIN_PITCH ? std::min(pitch, MAX_PITCH) : MIN_PITCH;
    return {gain, p, looping};
}

void AudioSource::StartClip(double fromSeconds) {
    AudioBackend* backend = Backend();
    // Created once and kept across stops, so repeated plays take no further voices.
    if (!voice_) voice_ = backend->CreateVoice();
    if (!voice_) {
        Log::Once("audio.voices", LogLevel::Warning, "audio: the sound device has no voice left");
        return;
    }
    backend->Start(voice_, clip, fromSeconds, Settings(1.0f, loop));
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // a disabled source stays silent
    // A delay left pending would start the clip a second time when it ran out.
    delay_.reset();
    paused_ = false;
    // The stored position serves one start only; the next Play begins at 0 unless SetTime stores
    // another.
    const double from = startAt_;
    startAt_ = 0.0;
    StartClip(from);
}

void AudioSource::PlayDelayed(double delaySeconds) {
    if (!isActiveAndEnabled()) return;
    if (delaySeconds <= 0.0) {
        Play();
        return;
    }
    Backend();  // registers, so the system counts the delay
    // The old sound ends now rather than when the delay does; one-shots carry on.
    if (voice_) system_->backend().Stop(voice_);
    paused_ = false;
    delay_ = delaySeconds;
}

void AudioSource::CountDelay(float realDeltaSeconds) {
    // Pausing freezes the countdown. A delay of 0.05 s with 0.02 s frames starts the clip on the
    // third call.
    if (!delay_ || paused_) return;
    *delay_ -= realDeltaSeconds;
    if (*delay_ > 0.0) return;
    delay_.reset();
    const double from = startAt_;
    startAt_ = 0.0;
    StartClip(from);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShotClip, float volumeScale) {
    if (!oneShotClip || !isActiveAndEnabled()) return;
    AudioBackend* backend = Backend();
    // A separate voice lets shots overlap each other and the main clip. The scale is stored with
    // it because Sync works out the gain again later.
    const AudioBackend::VoiceId voice = backend->CreateVoice();
    if (!voice) {
        Log::Once("audio.voices", LogLevel::Warning, "audio: the sound device has no voice left");
        return;
    }
    backend->Start(voice, std::move(oneShotClip), 0.0, Settings(volumeScale, false));
    oneShots_.push_back({voice, volumeScale});
}

void AudioSource::Stop() {
    delay_.reset();
    paused_ = false;
    startAt_ = 0.0;
    AudioBackend* backend = BackendIfAny();
    if (!backend) return;
    if (voice_) backend->Stop(voice_);
    // One-shot voices are destroyed, unlike voice_, which the next start reuses.
    for (const OneShot& shot : oneShots_) backend->DestroyVoice(shot.voice);
    oneShots_.clear();
}

void AudioSource::Pause() {
    AudioBackend* backend = BackendIfAny();
    // A silent source is not marked paused, so a later UnPause has nothing to resume.
    if (!backend || !isPlaying()) return;
    paused_ = true;
    if (voice_) backend->Pause(voice_);
    for (const OneShot& shot : oneShots_) backend->Pause(shot.voice);
}

void AudioSource::UnPause() {
    AudioBackend* backend = BackendIfAny();
    if (!backend || !paused_) return;
    paused_ = false;
    if (voice_) backend->Resume(voice_);
    for (const OneShot& shot : oneShots_) backend->Resume(shot.voice);
}

bool AudioSource::isPlaying() const {
    const AudioBackend* backend = BackendIfAny();
    if (!backend || paused_) return false;
    // A source waiting out its delay counts as playing, which is what lets Pause freeze the delay.
    if (delay_) return true;
    if (voice_ && backend->State(voice_) == VoiceState::Playing) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const OneShot& shot) {
        return backend->State(shot.voice) == VoiceState::Playing;
    });
}

double AudioSource::time() const {
    const AudioBackend* backend = BackendIfAny();
    // With no live voice the answer is where the next start will begin; a paused voice still
    // reports its device position.
    if (!backend || delay_ || !voice_ || backend->State(voice_) == VoiceState::Stopped) return startAt_;
    return backend->Position(voice_);
}

void AudioSource::SetTime(double seconds) {
    const double length = clip ? clip->length() : 0.0;
    seconds = std::clamp(seconds, 0.0, length);
    AudioBackend* backend = BackendIfAny();
    // A playing or paused voice moves at once. Otherwise the position is kept for the next start,
    // including the one a running delay will make.
    if (backend && voice_ && !delay_ && backend->State(voice_) != VoiceState::Stopped)
        backend->Seek(voice_, seconds);
    else
        startAt_ = seconds;
}

// Settings are worked out afresh on each call, so changes to volume, pitch, mute or a mixer level
// reach voices that are already playing.
void AudioSource::Sync() {
    AudioBackend* backend = BackendIfAny();
    if (!backend) return;
    if (voice_) backend->Apply(voice_, Settings(1.0f, loop));
    // Only stopped shots are erased; paused ones keep their voices so UnPause can resume them.
    std::erase_if(oneShots_, [&](const OneShot& shot) {
        if (backend->State(shot.voice) != VoiceState::Stopped) {
            backend->Apply(shot.voice, Settings(shot.volumeScale, false));
            return false;
        }
        backend->DestroyVoice(shot.voice);
        return true;
    });
}

// Drops the ids without telling the device, so voices that still exist must be destroyed first, as
// ReleaseVoices does.
void AudioSource::ForgetVoices() {
    voice_ = 0;
    oneShots_.clear();
}

// Both OnDestroy and the destructor come here, and clearing system_ makes the second call return
// early. It is cleared last because the backend and Unregister are reached through it.
void AudioSource::ReleaseVoices() {
    delay_.reset();
    if (!system_) return;
    AudioBackend& backend = system_->backend();
    if (voice_) backend.DestroyVoice(voice_);
    for (const OneShot& shot : oneShots_) backend.DestroyVoice(shot.voice);
    ForgetVoices();
    system_->Unregister(*this);
    system_ = nullptr;
}

void AudioSource::OnEnable() {
    // Play returns without a sound unless isActiveAndEnabled() is already true by this point.
    if (playOnAwake && clip) Play();
}

// Deactivating the object or disabling the source silences it.
void AudioSource::OnDisable() {
    // Stop keeps voice_ and the registration, so a source enabled again can reuse them.
    Stop();
}

void AudioSource::OnDestroy() {
    ReleaseVoices();
}

}  // namespace engine
