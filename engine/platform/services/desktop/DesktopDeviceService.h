/*
 * Keeps the app's identity and the screen's state for the game. Orientation and keep-awake calls,
 * along with their handlers, all go to one ScreenState, so the getters read back from the object
 * that the setters changed. Pump is empty because nothing here is queued.
 */
#pragma once
#include <utility>

#include "engine/services/IDeviceService.h"
#include "engine/services/ScreenState.h"

namespace engine {

// The desktop as a device: names from the settings, the window's handlers, a vibrator that only logs.
class DesktopDeviceService final : public IDeviceService {
  public:
    explicit DesktopDeviceService(AppIdentity identity) : identity(std::move(identity)) {}

    // The reference points into this service, so it must not be used after the service is gone.
    const AppIdentity& Identity() const override { return identity; }
    void SetOrientation(Orientation orientation) override { screen.SetOrientation(orientation); }
    Orientation CurrentOrientation() const override { return screen.GetOrientation(); }
    void SetKeepScreenAwake(bool keepAwake) override { screen.SetKeepAwake(keepAwake); }
    bool KeepScreenAwake() const override { return screen.GetKeepAwake(); }
    void Vibrate() override;
    void SetOrientationHandler(std::function<void(Orientation)> handler) override {
        screen.SetOrientationHandler(std::move(handler));
    }
    void SetKeepScreenAwakeHandler(std::function<void(bool)> handler) override {
        screen.SetKeepAwakeHandler(std::move(handler));
    }
    void Pump(double) override {}

  private:
    AppIdentity identity;
    ScreenState screen;
};

}  // namespace engine
