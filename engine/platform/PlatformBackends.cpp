/*
 * Fills in the engine's backend factories; a device is created when its factory is called, and
 * without soundDevices the audio and microphone entries keep their defaults.
 */
#include "engine/platform/PlatformBackends.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MicrophoneBackend.h"
#include "engine/physics/PhysicsBackend2D.h"

namespace engine {

EngineBackends PlatformBackends(bool soundDevices) {
    EngineBackends backends;
    backends.physics2D = [] { return CreatePhysicsBackend2D(); };
    if (soundDevices) {
        backends.audio = [] { return CreateDefaultAudioBackend(); };
        backends.microphone = [] { return CreateDefaultMicrophoneBackend(); };
    }
    return backends;
}

}  // namespace engine
