/*
 * Moves samples from a capture backend into a clip that the caller shares. Start ends the previous
 * recording, creates the clip and opens a device; Pump then runs once per frame, reading the
 * backend and passing the samples to Write. A recording ends through End, whether the caller asks,
 * the device is lost or a clip that does not loop is full. While recording_ is true, clip_ is set
 * and position_ lies inside it.
 */
#include "engine/audio/Microphone.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Microphone::Microphone(std::unique_ptr<MicrophoneBackend> backend) : backend_(std::move(backend)) {}

Microphone::~Microphone() {
    End({});
}

void Microphone::SetBackend(std::unique_ptr<MicrophoneBackend> backend) {
    End({});
    backend_ = std::move(backend);
}

std::vector<std::string> Microphone::devices() const {
    return backend_ ? backend_->Devices() : std::vector<std::string>{};
}

// An empty name matches whatever records, which is why End({}) stops a recording under any name.
bool Microphone::Matches(std::string_view deviceName) const {
    return deviceName.empty() || deviceName == requested_ || deviceName == opened_;
}

std::shared_ptr<AudioClip> Microphone::Start(std::string_view deviceName, bool loop, int lengthSec,
                                             int frequency) {
    // Also leaves recording_ false, which the fallback further down relies on.
    End({});
    lengthSec = std::clamp(lengthSec, 1, MAX_LENGTH_SECONDS);
    frequency = std::clamp(frequency, MIN_FREQUENCY, MAX_FREQUENCY);
    clip_ = AudioClip::Create("Microphone", static_cast<size_t>(lengthSec) * static_cast<size_t>(frequency),
                              1, frequency);
    requested_ = std::string(deviceName);
    opened_.clear();
    position_ = 0;
    loop_ = loop;
    if (!backend_) return clip_;

    const auto known = backend_->Devices();
    if (!requested_.empty() && std::find(known.begin(), known.end(), requested_) != known.end()) {
        opened_ = requested_;
        recording_ = backend_->Open(opened_, frequency);
    } else if (!requested_.empty()) {
        Log::Once("microphone.fallback." + requested_, LogLevel::Info,
                  "microphone: no device named '" + requested_ + "', recording from the default one");
    }
    // Reached with an empty name, an unknown one, or a known device that refused to open; all
    // three try the default device.
    if (!recording_) {
        opened_.clear();
        recording_ = backend_->Open({}, frequency);
    }
    return clip_;
}

void Microphone::End(std::string_view deviceName) {
    // Naming a device other than the one recording changes nothing.
    if (!recording_ || !Matches(deviceName)) return;
    recording_ = false;
    position_ = 0;
    incoming_.clear();
    clip_.reset();  // what was heard stays with the caller only
    if (backend_) backend_->Close();
}

bool Microphone::IsRecording(std::string_view deviceName) const {
    return recording_ && Matches(deviceName);
}

size_t Microphone::GetPosition(std::string_view deviceName) const {
    return IsRecording(deviceName) ? position_ : 0;
}

void Microphone::Pump(float realDeltaSeconds) {
    if (!backend_) return;
    // Time has to pass before the read, since a backend may produce its samples in Advance.
    backend_->Advance(realDeltaSeconds);
    if (!recording_) return;
    // Checked before reading, so samples still waiting in a lost device are dropped.
    if (backend_->Lost()) {
        Log::Warning("microphone: the capture device stopped delivering; the recording ends");
        End({});
        return;
    }
    incoming_.clear();
    backend_->Read(incoming_);
    Write(incoming_);
}

void Microphone::Write(std::span<const float> samples) {
    if (samples.empty()) return;
    const size_t length = clip_->sampleCount();
    if (!loop_) {
        // A buffer that does not loop ends the recording once it is full.
        const size_t room = length - position_;
        clip_->SetData(samples.first(std::min(samples.size(), room)), position_);
        position_ += std::min(samples.size(), room);
        // End clears incoming_, which samples points into, and lets go of clip_, so neither may be
        // used after this call. It also resets the position, so a full clip reports 0.
        if (position_ >= length) End({});
        return;
    }
    clip_->SetData(samples, position_);
    // In a 44100-sample clip, 300 samples written at 44000 leave the position at 200.
    position_ = (position_ + samples.size()) % length;
}

}  // namespace engine
