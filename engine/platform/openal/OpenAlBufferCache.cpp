/*
 * Uploads clips into OpenAL buffers and counts how many voices use each one. Acquire returns a
 * matching buffer or uploads a new one, Release lowers the count, and Collect does the deleting. A
 * changed clip gets a new entry beside the old one, so voices still playing the old sound are not
 * disturbed.
 */
#include "engine/platform/openal/OpenAlBufferCache.h"

#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

OpenAlBufferCache::~OpenAlBufferCache() {
    for (const Entry& e : entries_) alDeleteBuffers(1, &e.buffer);
}

ALuint OpenAlBufferCache::Upload(const AudioClip& clip) const {
    const auto samples = clip.data();
    const size_t width = floatSamples_ ? sizeof(float) : sizeof(int16_t);
    // alBufferData takes its size in bytes as a 32-bit signed number. Dividing the limit by the
    // sample width avoids overflow: floats may number up to 536870911.
    if (samples.empty() || clip.channels() > 2 || samples.size() > static_cast<size_t>(INT_MAX) / width) {
        if (!samples.empty())
            Log::Once("openal.clip." + clip.name(), LogLevel::Warning,
                      "audio: clip '" + clip.name() + "' has a shape the device cannot play");
        return 0;
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    if (alGetError() != AL_NO_ERROR) return 0;
    const bool stereo = clip.channels() == 2;
    if (floatSamples_) {
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32, samples.data(),
                     static_cast<ALsizei>(samples.size() * width), clip.frequency());
    } else {
        std::vector<int16_t> pcm(samples.size());
        std::transform(samples.begin(), samples.end(), pcm.begin(), [](float s) {
            // Clamping comes first because a sample beyond full scale would not fit 16 bits: 1.5
            // becomes 1.0 and then 32767.
            return static_cast<int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        });
        alBufferData(buffer, stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * width), clip.frequency());
    }
    if (alGetError() != AL_NO_ERROR) {
        alDeleteBuffers(1, &buffer);
        Log::Once("openal.upload." + clip.name(), LogLevel::Warning,
                  "audio: the device refused clip '" + clip.name() + "'");
        return 0;
    }
    return buffer;
}

ALuint OpenAlBufferCache::Acquire(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return 0;
    // The address alone is not enough: a new clip may be allocated where a dead one was, which the
    // expired check catches, and the version catches edited samples.
    for (Entry& e : entries_)
        if (e.key == clip.get() && !e.clip.expired() && e.version == clip->version()) {
            ++e.users;
            return e.buffer;
        }
    const ALuint buffer = Upload(*clip);
    // A failed upload is not stored, so the next Acquire tries again.
    if (buffer) entries_.push_back({clip.get(), clip, clip->version(), buffer, 1});
    return buffer;
}

void OpenAlBufferCache::Release(ALuint buffer) {
    for (Entry& e : entries_)
        if (e.buffer == buffer && e.users > 0) --e.users;
}

void OpenAlBufferCache::Collect() {
    std::erase_if(entries_, [](const Entry& e) {
        if (e.users > 0) return false;
        const auto clip = e.clip.lock();
        // An unused buffer stays while its clip lives unchanged, so replaying it needs no upload.
        if (clip && clip->version() == e.version) return false;
        alDeleteBuffers(1, &e.buffer);
        return true;
    });
}

}  // namespace engine
