/*
 * Stands in for a device by sending screen settings through a ScreenState, which also holds the
 * current values and the handlers. The call lists keep the history next to it, so a test can check
 * both what was requested and what is in force now. Vibrations are only counted.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/services/IDeviceService.h"
#include "engine/services/ScreenState.h"

namespace engine {

// A device that records orientation, sleep-prevention and vibrator calls and forwards them like the desktop.
class FakeDeviceService final : public IDeviceService {
  public:
    explicit FakeDeviceService(AppIdentity identity = {}) : identity(std::move(identity)) {}

    const AppIdentity& Identity() const override { return identity; }
    void SetOrientation(Orientation orientation) override {
        // Recorded before it is forwarded, so a handler run by the screen state would already find
        // this call in the list. Repeated values are recorded again.
        orientationCalls.push_back(orientation);
        screen.SetOrientation(orientation);
    }
    // Read from the screen state, not from the last recorded call, so it holds before the first
    // call too.
    Orientation CurrentOrientation() const override { return screen.GetOrientation(); }
    void SetKeepScreenAwake(bool keepAwake) override {
        keepAwakeCalls.push_back(keepAwake);
        screen.SetKeepAwake(keepAwake);
    }
    bool KeepScreenAwake() const override { return screen.GetKeepAwake(); }
    void Vibrate() override { ++vibrations; }
    void SetOrientationHandler(std::function<void(Orientation)> handler) override {
        screen.SetOrientationHandler(std::move(handler));
    }
    void SetKeepScreenAwakeHandler(std::function<void(bool)> handler) override {
        screen.SetKeepAwakeHandler(std::move(handler));
    }
    void Pump(double) override {}

    // Assigns in place, so a reference obtained earlier from Identity() shows the new values.
    void SetIdentity(AppIdentity value) { identity = std::move(value); }
    const std::vector<Orientation>& OrientationCalls() const { return orientationCalls; }
    const std::vector<bool>& KeepAwakeCalls() const { return keepAwakeCalls; }
    int Vibrations() const { return vibrations; }

  private:
    AppIdentity identity;
    ScreenState screen;
    std::vector<Orientation> orientationCalls;
    std::vector<bool> keepAwakeCalls;
    int vibrations = 0;
};

}  // namespace engine
