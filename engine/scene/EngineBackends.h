#pragma once
// The device backends a host hands to an engine when it builds it; each system makes its own from these.
// The engine itself never names a backend: the host (engine/automation, app) picks them.

#include <functional>
#include <memory>

namespace engine {

class AudioBackend;
class MicrophoneBackend;
class PhysicsBackend2D;

struct EngineBackends {
    // Needed as soon as a scene uses 2D physics (the system reports a clear error without it).
    std::function<std::unique_ptr<PhysicsBackend2D>()> physics2D;
    // Optional: without them sound goes to a silent device and the microphone hears a silent fake.
    std::function<std::unique_ptr<AudioBackend>()> audio;
    std::function<std::unique_ptr<MicrophoneBackend>()> microphone;
};

}  // namespace engine
