#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/services/INotificationService.h"

namespace engine {

struct NotificationCall {
    int id = 0;
    std::string title;
    std::string description;
    int delayInMinutes = 0;
    bool operator==(const NotificationCall&) const = default;
};

// Records scheduled notifications for tests and headless runs; nothing is ever shown.
class FakeNotificationService final : public INotificationService {
  public:
    void SetNotification(int id, const std::string& title, const std::string& description,
                         int delayInMinutes) override {
        calls.push_back({id, title, description, delayInMinutes});
    }
    void Pump(double) override {}

    const std::vector<NotificationCall>& Calls() const { return calls; }
    // The most recent call that scheduled this id.
    std::optional<NotificationCall> LastFor(int id) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (call->id == id) return *call;
        }
        return std::nullopt;
    }
    void Clear() { calls.clear(); }

  private:
    std::vector<NotificationCall> calls;
};

}  // namespace engine
