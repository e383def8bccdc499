#pragma once
// A sound held in memory: interleaved float samples with their channel count and rate.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
  public:
    // Largest clip we agree to hold (floats over all channels), about 50 minutes of 44.1 kHz stereo.
    static constexpr size_t MAX_SAMPLES = size_t{1} << 28;
    static constexpr int MAX_CHANNELS = 8;

    // A silent clip of sampleCount frames per channel; null (after a log line) for impossible arguments.
    static std::shared_ptr<AudioClip> Create(std::string name, size_t sampleCount, int channels,
                                             int frequency);
    // A clip over ready interleaved samples (a trailing partial frame is dropped).
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    // Frames per channel.
    size_t sampleCount() const { return channels_ > 0 ? data_.size() / static_cast<size_t>(channels_) : 0; }
    // Seconds at normal pitch.
    double length() const { return static_cast<double>(sampleCount()) / frequency_; }

    // Writes interleaved samples from the frame offset on, wrapping past the end of the clip (a ring).
    // False without effect on an empty clip.
    bool SetData(std::span<const float> samples, size_t offsetSamples = 0);
    // Reads interleaved samples from the frame offset on, wrapping the same way.
    bool GetData(std::span<float> samples, size_t offsetSamples = 0) const;

    std::span<const float> data() const { return data_; }
    // Changes with every SetData, so device buffers know when to upload again.
    uint64_t version() const { return version_; }

  private:
    struct Key {};

  public:
    AudioClip(Key, std::string name, std::vector<float> samples, int channels, int frequency);

  private:
    static bool Valid(const std::string& name, size_t samples, int channels, int frequency);

    std::string name_;
    std::vector<float> data_;
    int channels_;
    int frequency_;
    uint64_t version_ = 0;
};

}  // namespace engine
