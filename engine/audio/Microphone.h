#pragma once
// Records from a capture device into a clip used as a ring buffer, with the write position in samples.
//
// One recording runs at a time. An empty device name means "the device that is recording" (or the
// default one), so a recording started on a named device answers to both names.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class Microphone {
  public:
    // Keeps the longest buffer at the highest rate within AudioClip::MAX_SAMPLES.
    static constexpr int MAX_LENGTH_SECONDS = 600;
    static constexpr int MIN_FREQUENCY = 1000;
    static constexpr int MAX_FREQUENCY = 192000;

    explicit Microphone(std::unique_ptr<MicrophoneBackend> backend);
    ~Microphone();
    Microphone(const Microphone&) = delete;
    Microphone& operator=(const Microphone&) = delete;

    // Ends a running recording and captures from the new device from then on.
    void SetBackend(std::unique_ptr<MicrophoneBackend> backend);

    std::vector<std::string> devices() const;
    // Starts recording into a fresh mono clip of lengthSec seconds at frequency (both clamped to what we
    // support). An unknown device falls back to the default one. When no device can capture, the clip
    // stays silent and IsRecording is false.
    std::shared_ptr<AudioClip> Start(std::string_view deviceName, bool loop, int lengthSec, int frequency);
    void End(std::string_view deviceName);
    bool IsRecording(std::string_view deviceName) const;
    // Samples written into the clip so far (wrapping with the ring); 0 when not recording.
    size_t GetPosition(std::string_view deviceName) const;

    // Frame thread, once per frame: moves captured samples into the clip; a device that was lost ends
    // the recording (one log line).
    void Pump(float realDeltaSeconds);

  private:
    bool Matches(std::string_view deviceName) const;
    void Write(std::span<const float> samples);

    std::unique_ptr<MicrophoneBackend> backend_;
    std::shared_ptr<AudioClip> clip_;
    std::string requested_;  // the name Start was given
    std::string opened_;     // the device that records (empty: the default one)
    std::vector<float> incoming_;
    size_t position_ = 0;
    bool loop_ = false;
    bool recording_ = false;
};

}  // namespace engine
