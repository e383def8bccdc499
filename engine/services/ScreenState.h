/*
 * Remembers the last requested values and passes them on through optional handlers. Because the
 * value is stored first, requests made before a handler exists are not lost: installing the
 * handler replays the current value. There is no locking, so calls must not overlap between
 * threads.
 */
#pragma once
#include <functional>
#include <utility>

#include "engine/services/IDeviceService.h"

namespace engine {

// Orientation and sleep prevention as last asked for, forwarded to the window's handlers when installed.
class ScreenState {
  public:
    // The handler runs on every call, even when the value has not changed.
    void SetOrientation(Orientation value) {
        orientation = value;
        if (orientationHandler) orientationHandler(orientation);
    }
    Orientation GetOrientation() const { return orientation; }
    void SetOrientationHandler(std::function<void(Orientation)> handler) {
        // An empty handler uninstalls the old one; later requests are then only stored.
        orientationHandler = std::move(handler);
        if (orientationHandler) orientationHandler(orientation);
    }

    void SetKeepAwake(bool value) {
        keepAwake = value;
        if (keepAwakeHandler) keepAwakeHandler(keepAwake);
    }
    bool GetKeepAwake() const { return keepAwake; }
    void SetKeepAwakeHandler(std::function<void(bool)> handler) {
        keepAwakeHandler = std::move(handler);
        if (keepAwakeHandler) keepAwakeHandler(keepAwake);
    }

  private:
    Orientation orientation = Orientation::Portrait;
    bool keepAwake = false;
    std::function<void(Orientation)> orientationHandler;
    std::function<void(bool)> keepAwakeHandler;
};

}  // namespace engine
