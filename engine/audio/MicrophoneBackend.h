#pragma once
// A capture device as the microphone sees it: opened at a rate, read as mono float samples.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class MicrophoneBackend {
  public:
    virtual ~MicrophoneBackend() = default;

    virtual std::vector<std::string> Devices() const = 0;
    // Starts capturing mono samples at the rate (an empty name is the default device). False when the
    // device cannot capture; the backend logs why once.
    virtual bool Open(const std::string& deviceName, int frequency) = 0;
    virtual void Close() = 0;
    // Appends the samples captured since the previous read.
    virtual void Read(std::vector<float>& out) = 0;
    // Once per frame with the real time since the previous frame (fakes produce samples by it).
    virtual void Advance(float /*realDeltaSeconds*/) {}
    // True once an open device stopped delivering (unplugged, taken by another program).
    virtual bool Lost() const { return false; }
};

}  // namespace engine
