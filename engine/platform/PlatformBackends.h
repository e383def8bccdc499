#pragma once
// What the desktop platform hands a host: the window and the device backends an engine is built with.
// Only hosts (engine/automation, app) and their tests include this; the engine sees the interfaces.

#include <memory>
#include <string_view>

#include "engine/scene/EngineBackends.h"
#include "engine/services/Platform.h"

namespace engine {

// The SDL2 backend: a window, or an offscreen software surface when headless. Returns null (after a
// log line) when no window can be opened.
std::unique_ptr<Platform> CreateSdlPlatform(const PlatformOptions& options);

// The 2D physics world on Box2D.
std::unique_ptr<PhysicsBackend2D> CreatePhysicsBackend2D();

// The named or default sound device through OpenAL, or, when none can be opened, a silent backend after
// one log line. Never fails.
std::unique_ptr<AudioBackend> CreateDefaultAudioBackend(std::string_view deviceName = {});

// The device microphone through OpenAL; opening fails cleanly on a machine without one.
std::unique_ptr<MicrophoneBackend> CreateDefaultMicrophoneBackend();

// Box2D physics always; the sound device and the microphone only with soundDevices (headless runs and
// tests stay silent and hear the fake microphone).
EngineBackends PlatformBackends(bool soundDevices);

}  // namespace engine
