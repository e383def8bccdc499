/*
 * Declares a microphone backend that holds one OpenAL capture device and a 16-bit sample buffer,
 * while Read hands the caller floats.
 */
#pragma once
// Microphone capture through OpenAL: 16-bit mono from the named or default capture device.

#include <AL/alc.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class OpenAlMicrophoneBackend : public MicrophoneBackend {
  public:
    OpenAlMicrophoneBackend() = default;
    ~OpenAlMicrophoneBackend() override;
    // Copying is off because two objects holding the same device_ pointer could both try to close
    // it.
    OpenAlMicrophoneBackend(const OpenAlMicrophoneBackend&) = delete;
    OpenAlMicrophoneBackend& operator=(const OpenAlMicrophoneBackend&) = delete;

    std::vector<std::string> Devices() const override;
    bool Open(const std::string& deviceName, int frequency) override;
    void Close() override;
    void Read(std::vector<float>& out) override;
    bool Lost() const override;

  private:
    ALCdevice* device_ = nullptr;
    std::vector<int16_t> scratch_;
};

}  // namespace engine
