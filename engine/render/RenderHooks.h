#pragma once
// Connects a render device to an engine: the render system draws on it, and the engine's screenshot
// and world-to-screen hooks answer through it.

namespace engine {

class Engine;
class RenderDevice;

// The device must outlive the engine's use of it (until the engine is destroyed or another is installed).
void InstallRenderHooks(Engine& engine, RenderDevice& device);

}  // namespace engine
