/*
 * Produces microphone samples from elapsed time instead of hardware. Advance turns real seconds
 * into a number of samples at the opened rate, takes each from the voice clip through VoiceAt, and
 * collects them until Read hands them over. Open has to succeed first, as Advance does nothing on
 * a closed device.
 */
#include "engine/audio/FakeMicrophoneBackend.h"

#include <algorithm>
#include <cmath>

namespace engine {

FakeMicrophoneBackend::FakeMicrophoneBackend(std::shared_ptr<const AudioClip> voice,
                                             std::vector<std::string> devices)
    : voice_(std::move(voice)), devices_(std::move(devices)) {}

bool FakeMicrophoneBackend::Open(const std::string& deviceName, int frequency) {
    // A refused Open returns before any state changes, so an earlier successful one stays as it
    // was.
    if (!available || frequency <= 0) return false;
    if (!deviceName.empty() && std::find(devices_.begin(), devices_.end(), deviceName) == devices_.end())
        return false;
    openedDevice_ = deviceName;
    frequency_ = frequency;
    due_ = 0.0;
    voiceFrame_ = 0.0;
    captured_.clear();
    open_ = true;
    return true;
}

void FakeMicrophoneBackend::Close() {
    open_ = false;
    captured_.clear();
}

void FakeMicrophoneBackend::Read(std::vector<float>& out) {
    out.insert(out.end(), captured_.begin(), captured_.end());
    captured_.clear();
}

// Needs a voice with at least one frame, which Advance checks, because the index is taken modulo
// the frame count. Frame 2.25 gives 0.75 of frame 2 plus 0.25 of frame 3, and the last frame
// blends into the first.
float FakeMicrophoneBackend::VoiceAt(double frame) const {
    // Channels are mixed down to mono; between two frames the value is interpolated.
    const size_t frames = voice_->sampleCount();
    const auto channels = static_cast<size_t>(voice_->channels());
    const auto data = voice_->data();
    const auto a = static_cast<size_t>(frame) % frames;
    const size_t b = (a + 1) % frames;
    const auto t = static_cast<float>(frame - std::floor(frame));
    float sum = 0.0f;
    for (size_t c = 0; c < channels; ++c)
        sum += data[a * channels + c] * (1.0f - t) + data[b * channels + c] * t;
    return sum / static_cast<float>(channels);
}

void FakeMicrophoneBackend::Advance(float realDeltaSeconds) {
    if (!open_) return;
    // At 44100 Hz, 0.016 s owes 705.6 samples: 705 are made now and 0.6 is carried over, so short
    // frames do not lose time.
    due_ += static_cast<double>(std::max(0.0f, realDeltaSeconds)) * frequency_;
    const auto count = static_cast<size_t>(due_);
    due_ -= static_cast<double>(count);
    const bool hasVoice = voice_ && voice_->sampleCount() > 0;
    // Resamples the voice to the opened rate: a 44100 Hz clip recorded at 22050 Hz moves on two
    // frames per sample.
    const double step = hasVoice ? static_cast<double>(voice_->frequency()) / frequency_ : 0.0;
    for (size_t i = 0; i < count; ++i) {
        captured_.push_back(hasVoice ? VoiceAt(voiceFrame_) : 0.0f);
        if (hasVoice) voiceFrame_ = std::fmod(voiceFrame_ + step, static_cast<double>(voice_->sampleCount()));
    }
}

}  // namespace engine
