#pragma once

namespace engine {

// An outside service the frame loop pumps once per frame; answers from the outside reach the game there.
class IService {
  public:
    virtual ~IService() = default;
    // Advances the service's own timers and delivers its queued events on the calling (frame) thread.
    virtual void Pump(double unscaledDeltaSeconds) = 0;
};

}  // namespace engine
