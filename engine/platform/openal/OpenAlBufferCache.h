#pragma once
// Device buffers of the clips being played, shared by voices and uploaded again when a clip changes.

#include <AL/al.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class OpenAlBufferCache {
  public:
    explicit OpenAlBufferCache(bool floatSamples) : floatSamples_(floatSamples) {}
    ~OpenAlBufferCache();
    OpenAlBufferCache(const OpenAlBufferCache&) = delete;
    OpenAlBufferCache& operator=(const OpenAlBufferCache&) = delete;

    // A buffer holding the clip as it is now; 0 for an empty clip or a failed upload.
    ALuint Acquire(const std::shared_ptr<const AudioClip>& clip);
    void Release(ALuint buffer);
    // Deletes unused buffers of clips that are gone or have changed since.
    void Collect();

  private:
    struct Entry {
        const AudioClip* key;
        std::weak_ptr<const AudioClip> clip;
        uint64_t version;
        ALuint buffer;
        int users;
    };
    ALuint Upload(const AudioClip& clip) const;

    std::vector<Entry> entries_;
    bool floatSamples_;
};

}  // namespace engine
