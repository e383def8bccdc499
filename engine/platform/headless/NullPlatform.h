#pragma once
// A platform with no window and no renderer: engine tests and automation that need no pictures.

#include "engine/services/Platform.h"

namespace engine {

class NullPlatform final : public Platform {
  public:
    explicit NullPlatform(ScreenInfo screen = {}) : screen_(screen) {}
    bool headless() const override { return true; }
    PlatformEvents PollEvents(Input&) override { return {}; }
    void Attach(Engine&) override {}
    void Present() override {}
    ScreenInfo screen() const override { return screen_; }
    void SetLandscape(bool landscape) override {
        const bool isLandscape = screen_.width > screen_.height;
        if (landscape != isLandscape) std::swap(screen_.width, screen_.height);
    }
    void ToggleFullscreen() override {}
    void WaitForEvent(int) override {}

  private:
    ScreenInfo screen_;
};

}  // namespace engine
