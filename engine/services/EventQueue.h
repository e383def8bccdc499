#pragma once
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {

// Hands callbacks from any thread to the frame thread, which runs them when it drains the queue.
class EventQueue {
  public:
    void Post(std::function<void()> event) {
        std::lock_guard lock(mutex);
        events.push_back(std::move(event));
    }

    // Runs every event posted before this call; events posted while they run wait for the next drain.
    void Drain() {
        std::vector<std::function<void()>> ready;
        {
            std::lock_guard lock(mutex);
            ready.swap(events);
        }
        for (auto& event : ready) event();
    }

  private:
    std::mutex mutex;
    std::vector<std::function<void()>> events;
};

}  // namespace engine
