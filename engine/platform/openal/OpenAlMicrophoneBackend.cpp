/*
 * Records mono 16-bit sound from an OpenAL capture device and delivers it as floats. Open starts
 * the capture, Read is then called repeatedly to take what has gathered, and Close ends it. A null
 * device_ means closed, and in that state Read adds nothing and Lost returns false.
 */
#include "engine/platform/openal/OpenAlMicrophoneBackend.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <cstdio>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/platform/PlatformBackends.h"

namespace engine {

std::unique_ptr<MicrophoneBackend> CreateDefaultMicrophoneBackend() {
    return std::make_unique<OpenAlMicrophoneBackend>();
}

OpenAlMicrophoneBackend::~OpenAlMicrophoneBackend() {
    Close();
}

std::vector<std::string> OpenAlMicrophoneBackend::Devices() const {
    std::vector<std::string> names;
    // A list of names, each ended by a zero, the whole list by an empty name.
    for (const ALCchar* p = alcGetString(nullptr, ALC_CAPTURE_DEVICE_SPECIFIER); p && *p;
         p += std::strlen(p) + 1)
        names.emplace_back(p);
    return names;
}

bool OpenAlMicrophoneBackend::Open(const std::string& deviceName, int frequency) {
    // Opening again replaces the current capture, and if the new device fails the old one is
    // already gone.
    Close();
    // Drops an older error, so that the code logged below belongs to this attempt.
    alcGetError(nullptr);
    // The device keeps a second of sound; the frame loop drains it every frame.
    device_ = alcCaptureOpenDevice(deviceName.empty() ? nullptr : deviceName.c_str(),
                                   static_cast<ALCuint>(frequency), AL_FORMAT_MONO16, frequency);
    if (!device_) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(alcGetError(nullptr)));
        Log::Once(
            "openal.capture", LogLevel::Warning,
            std::string("microphone: capture cannot start (ALC error ") + code + "); nothing is recorded");
        return false;
    }
    alcCaptureStart(device_);
    return true;
}

void OpenAlMicrophoneBackend::Close() {
    if (!device_) return;
    alcCaptureStop(device_);
    alcCaptureCloseDevice(device_);
    // Clearing the pointer makes a second Close harmless, such as the one from the destructor.
    device_ = nullptr;
}

void OpenAlMicrophoneBackend::Read(std::vector<float>& out) {
    if (!device_) return;
    ALCint available = 0;
    // The count is in sample frames, which for mono equals the number of samples.
    alcGetIntegerv(device_, ALC_CAPTURE_SAMPLES, 1, &available);
    if (available <= 0) return;
    scratch_.resize(static_cast<size_t>(available));
    alcCaptureSamples(device_, scratch_.data(), available);
    // Samples are appended, so what out already holds is kept. Dividing by 32768 maps -32768 to
    // exactly -1.0 and 32767 to just under 1.0.
    for (int16_t s : scratch_) out.push_back(s / 32768.0f);
}

bool OpenAlMicrophoneBackend::Lost() const {
    // Without the extension a disconnect cannot be detected, and the device counts as present.
    if (!device_ || !alcIsExtensionPresent(device_, "ALC_EXT_disconnect")) return false;
    // Starting from 1 means a query that writes nothing is not taken for a lost device.
    ALCint connected = 1;
    alcGetIntegerv(device_, ALC_CONNECTED, 1, &connected);
    return connected == 0;
}

}  // namespace engine
