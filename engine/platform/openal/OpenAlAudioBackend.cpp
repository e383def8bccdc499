/*
 * Plays clips through OpenAL, with one source behind each voice id and sample buffers shared
 * through a cache. Opening goes device, context, backend, and teardown runs the other way round.
 * Start ties a buffer and its clip to a voice; they stay tied after Stop or the natural end, until
 * the next Start or DestroyVoice detaches them. Advance has to be called regularly, because
 * buffers that are no longer used are deleted there and not on release.
 */
#include "engine/platform/openal/OpenAlAudioBackend.h"

#include <AL/alext.h>

#include <algorithm>

#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/platform/PlatformBackends.h"

namespace engine {

// Falls back to a silent backend when no device opens, so the caller gets a usable object either
// way.
std::unique_ptr<AudioBackend> CreateDefaultAudioBackend(std::string_view deviceName) {
    std::string error;
    if (auto backend = OpenAlAudioBackend::Open(deviceName, error)) {
        Log::Info("audio: playing on " + backend->name() +
                  (backend->resamplerName().empty() ? "" : ", resampler " + backend->resamplerName()));
        return backend;
    }
    Log::Warning("audio: no sound device (" + error + "); the game plays silently");
    return std::make_unique<SilentAudioBackend>();
}

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string_view deviceName,
                                                             std::string& error) {
    const std::string name(deviceName);
    ALCdevice* device = alcOpenDevice(name.empty() ? nullptr : name.c_str());
    if (!device) {
        error =
            name.empty() ? "the default device cannot be opened" : "device '" + name + "' cannot be opened";
        return nullptr;
    }
    ALCcontext* context = alcCreateContext(device, nullptr);
    // The context must be current before any al call below, including the extension check. Each
    // failure path undoes by hand what was opened so far.
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        error = "no playback context on the device";
        return nullptr;
    }
    const bool floatSamples = alIsExtensionPresent("AL_EXT_FLOAT32") == AL_TRUE;
    // The constructor is private, out of reach of make_unique. From here on the backend's
    // destructor closes the context and the device.
    auto backend = std::unique_ptr<OpenAlAudioBackend>(new OpenAlAudioBackend(device, context, floatSamples));
    const ALCchar* specifier = alcGetString(device, ALC_DEVICE_SPECIFIER);
    backend->deviceName_ = specifier ? specifier : "sound device";
    backend->ChooseResampler();
    // Sounds are not placed in space: every source plays at the listener.
    alDistanceModel(AL_NONE);
    return backend;
}

OpenAlAudioBackend::OpenAlAudioBackend(ALCdevice* device, ALCcontext* context, bool floatSamples)
    : device_(device), context_(context), buffers_(std::make_unique<OpenAlBufferCache>(floatSamples)) {}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // The al calls below act on the current context, so ours is made current first.
    alcMakeContextCurrent(context_);
    for (auto& [id, v] : voices_) {
        alSourceStop(v.source);
        // A buffer still attached to a source cannot be deleted, so the sources let go before the
        // cache is reset.
        alSourcei(v.source, AL_BUFFER, 0);
        alDeleteSources(1, &v.source);
    }
    voices_.clear();
    buffers_.reset();
    // A context should not be destroyed while it is current.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlAudioBackend::ChooseResampler() {
    if (alIsExtensionPresent("AL_SOFT_source_resampler") != AL_TRUE) return;
    const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    // With four resamplers the indices run from 0 to 3 and 3 is taken. On either early return
    // resampler_ stays -1, and CreateVoice leaves the source on the library's default.
    if (count <= 0) return;
    // The library lists its resamplers from the plainest to the finest.
    resampler_ = count - 1;
    auto nameOf = reinterpret_cast<LPALGETSTRINGISOFT>(alGetProcAddress("alGetStringiSOFT"));
    if (const ALchar* n = nameOf ? nameOf(AL_RESAMPLER_NAME_SOFT, resampler_) : nullptr) resamplerName_ = n;
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const OpenAlAudioBackend::Voice* OpenAlAudioBackend::Find(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

AudioBackend::VoiceId OpenAlAudioBackend::CreateVoice() {
    ALuint source = 0;
    // Clears any older error, so that the check below speaks for alGenSources alone.
    alGetError();
    alGenSources(1, &source);
    // Ids count up from 1, so 0 can mean failure. Calls made with it find no voice and do nothing.
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    if (resampler_ >= 0) alSourcei(source, AL_SOURCE_RESAMPLER_SOFT, resampler_);
    const VoiceId id = nextId_++;
    voices_[id] = Voice{source, 0, nullptr, {}};
    return id;
}

// Returns a voice to its empty state but keeps the source for reuse. The source is stopped first
// because OpenAL refuses to change the buffer of a playing one, and the buffer comes off before
// the cache is told it is free.
void OpenAlAudioBackend::Detach(Voice& v) {
    alSourceStop(v.source);
    alSourcei(v.source, AL_BUFFER, 0);
    if (v.buffer) buffers_->Release(v.buffer);
    v.buffer = 0;
    v.clip.reset();
}

void OpenAlAudioBackend::DestroyVoice(VoiceId voice) {
    Voice* v = Find(voice);
    if (!v) return;
    Detach(*v);
    alDeleteSources(1, &v->source);
    voices_.erase(voice);
}

void OpenAlAudioBackend::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, double fromSeconds,
                               const VoiceSettings& settings) {
    Voice* v = Find(voice);
    if (!v) return;
    // Whatever the voice held goes first, so a Start that fails below also ends the previous
    // sound.
    Detach(*v);
    if (!clip || fromSeconds >= clip->length()) return;  // nothing left to play: the voice stays stopped
    // Acquire must come before the move two lines down, which empties clip.
    v->buffer = buffers_->Acquire(clip);
    if (!v->buffer) return;
    v->clip = std::move(clip);
    alSourcei(v->source, AL_BUFFER, static_cast<ALint>(v->buffer));
    v->applied = {-1.0f, -1.0f, !settings.loop};  // forces every setting through
    Apply(voice, settings);
    // An offset set on a stopped source takes effect when it starts.
    if (fromSeconds > 0.0) alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(fromSeconds));
    alSourcePlay(v->source);
}

void OpenAlAudioBackend::Stop(VoiceId voice) {
    if (Voice* v = Find(voice)) alSourceStop(v->source);
}

void OpenAlAudioBackend::Pause(VoiceId voice) {
    // Checking for Playing leaves a stopped or already paused voice as it is.
    if (Voice* v = Find(voice); v && State(voice) == VoiceState::Playing) alSourcePause(v->source);
}

void OpenAlAudioBackend::Resume(VoiceId voice) {
    // alSourcePlay on a playing or stopped source would begin again from the start, so only a
    // paused one is let through.
    if (Voice* v = Find(voice); v && State(voice) == VoiceState::Paused) alSourcePlay(v->source);
}

void OpenAlAudioBackend::Apply(VoiceId voice, const VoiceSettings& settings) {
    Voice* v = Find(voice);
    // Settings equal to the last ones cost no device calls, which makes it cheap to call this
    // repeatedly.
    if (!v || v->applied == settings) return;
    if (v->applied.gain != settings.gain) alSourcef(v->source, AL_GAIN, std::max(0.0f, settings.gain));
    if (v->applied.pitch != settings.pitch) alSourcef(v->source, AL_PITCH, std::max(0.01f, settings.pitch));
    if (v->applied.loop != settings.loop)
        alSourcei(v->source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    // Keeps the requested values, not the limited ones: a gain of -0.5 is sent as 0 but stored as
    // -0.5, so asking for it again counts as unchanged.
    v->applied = settings;
}

void OpenAlAudioBackend::Seek(VoiceId voice, double seconds) {
    Voice* v = Find(voice);
    if (!v || !v->clip) return;
    alSourcef(v->source, AL_SEC_OFFSET, static_cast<ALfloat>(std::clamp(seconds, 0.0, v->clip->length())));
}

VoiceState OpenAlAudioBackend::State(VoiceId voice) const {
    const Voice* v = Find(voice);
    // No buffer means the voice was never started or its last Start came to nothing.
    if (!v || !v->buffer) return VoiceState::Stopped;
    ALint state = AL_STOPPED;
    alGetSourcei(v->source, AL_SOURCE_STATE, &state);
    if (state == AL_PLAYING) return VoiceState::Playing;
    // A source that has not played yet reports AL_INITIAL, which also counts as stopped here.
    return state == AL_PAUSED ? VoiceState::Paused : VoiceState::Stopped;
}

double OpenAlAudioBackend::Position(VoiceId voice) const {
    const Voice* v = Find(voice);
    if (!v || !v->buffer) return 0.0;
    ALfloat seconds = 0.0f;
    alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
    return seconds;
}

// The device mixes on its own thread; each frame only lets go of buffers nobody plays any more.
void OpenAlAudioBackend::Advance(float /*realDeltaSeconds*/) {
    buffers_->Collect();
}

}  // namespace engine
