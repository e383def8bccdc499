#pragma once
// The desktop platform on SDL2: a resizable portrait window (or an offscreen surface when headless),
// mouse and finger touches, keys, minimise and restore, and the render device.
//
// Headless runs draw with the engine's software device into a 540 x 960 pixel buffer (PlatformOptions'
// size) that reports 160 dpi; no video driver is needed, and frames are drawn only for screenshots. A
// window without a graphics driver draws the same way and shows each frame through SDL.

#include <array>
#include <memory>

#include "engine/platform/sdl/SdlRenderDevice.h"
#include "engine/platform/sdl/SdlWindowPresenter.h"
#include "engine/render/SoftwareRenderDevice.h"
#include "engine/services/Platform.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class SdlPlatform : public Platform {
  public:
    explicit SdlPlatform(const PlatformOptions& options);
    ~SdlPlatform() override;
    // False when neither a window nor the offscreen surface could be made.
    bool ok() const { return device_ != nullptr; }

    bool headless() const override { return options_.headless; }
    PlatformEvents PollEvents(Input& input) override;
    void Attach(Engine& engine) override;
    void Present() override;
    ScreenInfo screen() const override;
    void SetLandscape(bool landscape) override;
    void ToggleFullscreen() override;
    void WaitForEvent(int milliseconds) override;

    RenderDevice& device() { return *device_; }

  private:
    void HandleEvent(const SDL_Event& event, Input& input, PlatformEvents& out);
    Vector2 WindowToScreen(float x, float y) const;
    int FingerSlot(long long sdlFinger, bool claim);
    void ReleaseFinger(long long sdlFinger);
    void SyncScreen();
    void UseSoftware(int width, int height);

    PlatformOptions options_;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<RenderDevice> device_;
    SdlRenderDevice* accelerated_ = nullptr;         // device_ when the window renders on the GPU
    SoftwareRenderDevice* software_ = nullptr;       // device_ when drawing on the CPU
    std::unique_ptr<SdlWindowPresenter> presenter_;  // shows software frames in the window
    Engine* engine_ = nullptr;
    bool videoStarted_ = false;
    bool minimized_ = false;
    bool fullscreen_ = false;
    bool mouseDown_ = false;
    // SDL finger ids of the touches in progress; the slot index is the finger id (slot 0 is shared
    // with the mouse and skipped while the mouse button is held).
    static constexpr int MAX_FINGERS = 10;
    std::array<long long, MAX_FINGERS> fingers_{};
    std::array<bool, MAX_FINGERS> fingerUsed_{};
};

}  // namespace engine
