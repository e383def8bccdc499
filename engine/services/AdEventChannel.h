#pragma once
#include <utility>

#include "engine/services/AdEvent.h"
#include "engine/services/EventQueue.h"

namespace engine {

// Queues an ad network's events from any thread and hands them to the game's handler on the frame thread.
class AdEventChannel {
  public:
    // Frame thread only; the handler in place at delivery time receives the event.
    void SetHandler(AdEventHandler value) { handler = std::move(value); }
    // Safe from any thread.
    void Post(AdEvent event) {
        queue.Post([this, event = std::move(event)] {
            if (handler) handler(event);
        });
    }
    void Deliver() { queue.Drain(); }

  private:
    AdEventHandler handler;
    EventQueue queue;
};

}  // namespace engine
