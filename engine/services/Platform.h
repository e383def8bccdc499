#pragma once
// The window (or offscreen surface) the game runs in: events in, frames out.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Input.h"

namespace engine {

class Engine;

struct PlatformOptions {
    bool headless = false;
    int windowWidth = 540;  // portrait by default
    int windowHeight = 960;
    std::string title = "My Pet: Lumi";
    // Folders searched for fonts/ (the build's asset folder first); the system font folder comes last.
    std::vector<std::string> assetDirectories;
    // Headless only: the offscreen surface's density (the window reports the display's own).
    float headlessDpi = 160.0f;
};

// What happened to the window since the last poll.
struct PlatformEvents {
    bool quitRequested = false;  // the window was closed
    bool minimized = false;      // the application goes to the background
    bool restored = false;       // and comes back
};

class Platform {
  public:
    virtual ~Platform() = default;
    virtual bool headless() const = 0;
    // Moves pending window, mouse, touch and key events into the engine's input queue.
    virtual PlatformEvents PollEvents(Input& input) = 0;
    // Installs the renderer and screenshot hooks into a freshly created engine.
    virtual void Attach(Engine& engine) = 0;
    // The engine is about to end: drop every reference to it.
    virtual void Detach(Engine& /*engine*/) {}
    // Shows the frame that the engine's render point drew (no-op headless).
    virtual void Present() = 0;
    virtual ScreenInfo screen() const = 0;
    // Landscape or portrait; the desktop window turns, the headless surface swaps its sides.
    virtual void SetLandscape(bool landscape) = 0;
    virtual void ToggleFullscreen() = 0;
    // Blocks up to this long waiting for an event (used while minimised).
    virtual void WaitForEvent(int milliseconds) = 0;
};

}  // namespace engine
