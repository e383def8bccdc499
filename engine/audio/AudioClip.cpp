/*
 * Builds clips from checked arguments and copies interleaved samples in and out of them as a ring.
 * Both Create overloads go through Valid before constructing, so their clips have 1 to 8 channels,
 * a positive rate and a float count that is a multiple of the channel count. SetData and GetData
 * rely on this when they turn a frame offset into an array position.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(Key, std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)), data_(std::move(samples)), channels_(channels), frequency_(frequency) {}

// samples counts floats over all channels, so an eight-channel clip may hold an eighth of the
// frames a mono one may.
bool AudioClip::Valid(const std::string& name, size_t samples, int channels, int frequency) {
    if (channels < 1 || channels > MAX_CHANNELS || frequency < 1) {
        Log::Error("audio clip '" + name + "': " + std::to_string(channels) + " channels at " +
                   std::to_string(frequency) + " Hz is not a sound");
        return false;
    }
    if (samples > MAX_SAMPLES) {
        Log::Error("audio clip '" + name + "' is too long (" + std::to_string(samples) + " samples)");
        return false;
    }
    return true;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, size_t sampleCount, int channels,
                                             int frequency) {
    // Checked before multiplying so a huge count cannot wrap around.
    if (channels >= 1 && sampleCount > MAX_SAMPLES) sampleCount = MAX_SAMPLES + 1;
    // A capped count is still over the limit after multiplying, so Valid refuses it. With channels
    // below 1 the total is 0 and Valid rejects the channel count instead.
    const size_t total = channels >= 1 ? sampleCount * static_cast<size_t>(channels) : 0;
    if (!Valid(name, total, channels, frequency)) return nullptr;
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::vector<float>(total, 0.0f), channels,
                                       frequency);
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (!Valid(name, samples.size(), channels, frequency)) return nullptr;
    // Valid has ruled out zero channels, so the modulo is defined; seven stereo samples become
    // six.
    samples.resize(samples.size() - samples.size() % static_cast<size_t>(channels));
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(samples), channels, frequency);
}

bool AudioClip::SetData(std::span<const float> samples, size_t offsetSamples) {
    // Without this return the modulo by sampleCount() would divide by zero.
    if (data_.empty()) return false;
    const size_t total = data_.size();
    // Only the last lap of an over-long write survives, so skip the laps before it.
    const size_t skip = samples.size() > total ? samples.size() - total : 0;
    // Adding skip puts the surviving samples where the full write would have left them. In a clip
    // of 4 stereo frames, 10 floats at frame 3 skip 2 and start at (6 + 2) % 8 = 0.
    size_t at = (offsetSamples % sampleCount() * static_cast<size_t>(channels_) + skip) % total;
    samples = samples.subspan(skip);
    while (!samples.empty()) {
        const size_t n = std::min(samples.size(), total - at);
        std::copy_n(samples.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(at));
        samples = samples.subspan(n);
        at = 0;
    }
    ++version_;
    return true;
}

bool AudioClip::GetData(std::span<float> samples, size_t offsetSamples) const {
    if (data_.empty()) return false;
    const size_t total = data_.size();
    // No laps are skipped when reading: a buffer longer than the clip is filled with repeats of
    // it.
    size_t at = offsetSamples % sampleCount() * static_cast<size_t>(channels_);
    while (!samples.empty()) {
        const size_t n = std::min(samples.size(), total - at);
        std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(at), n, samples.begin());
        samples = samples.subspan(n);
        at = 0;
    }
    return true;
}

}  // namespace engine
