#pragma once
// A microphone without hardware for tests and headless runs: "hears" a given clip, over and over, as
// real time passes (silence when it has none).

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MicrophoneBackend.h"

namespace engine {

class FakeMicrophoneBackend : public MicrophoneBackend {
  public:
    explicit FakeMicrophoneBackend(std::shared_ptr<const AudioClip> voice = nullptr,
                                   std::vector<std::string> devices = {"Fake Microphone"});

    // False makes every Open fail, like a machine without a microphone.
    bool available = true;
    // True makes an open device fail part-way, like one that is unplugged while it records.
    bool lost = false;

    std::vector<std::string> Devices() const override { return devices_; }
    bool Open(const std::string& deviceName, int frequency) override;
    void Close() override;
    void Read(std::vector<float>& out) override;
    void Advance(float realDeltaSeconds) override;
    bool Lost() const override { return open_ && lost; }

    // The device the last successful Open chose (empty: the default one).
    const std::string& openedDevice() const { return openedDevice_; }

  private:
    float VoiceAt(double frame) const;

    std::shared_ptr<const AudioClip> voice_;
    std::vector<std::string> devices_;
    std::string openedDevice_;
    std::vector<float> captured_;
    double due_ = 0.0;         // samples owed for the time that passed, fraction kept
    double voiceFrame_ = 0.0;  // where in the voice clip the next sample comes from
    int frequency_ = 0;
    bool open_ = false;
};

}  // namespace engine
