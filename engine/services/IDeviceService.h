#pragma once
#include <functional>

#include "engine/services/AppIdentity.h"
#include "engine/services/IService.h"

namespace engine {

enum class Orientation { Portrait, LandscapeLeft };

// The device around the game: its identity, screen orientation, sleep prevention and vibrator.
class IDeviceService : public IService {
  public:
    virtual const AppIdentity& Identity() const = 0;

    virtual void SetOrientation(Orientation orientation) = 0;
    virtual Orientation CurrentOrientation() const = 0;
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;
    virtual bool KeepScreenAwake() const = 0;
    virtual void Vibrate() = 0;

    // Installed by the window code, which turns the window or keeps the screen saver off; each handler is
    // called at once with the current value and then on every Set call.
    virtual void SetOrientationHandler(std::function<void(Orientation)> handler) = 0;
    virtual void SetKeepScreenAwakeHandler(std::function<void(bool)> handler) = 0;
};

}  // namespace engine
