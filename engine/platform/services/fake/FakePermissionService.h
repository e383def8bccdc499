#pragma once
#include <cstddef>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/services/EventQueue.h"
#include "engine/services/IPermissionService.h"

namespace engine {

// How the fake answers a request: at once, or only when the test calls AnswerPending.
enum class PermissionAnswer { Grant, Deny, Later };

struct PermissionRequestCall {
    std::vector<std::string> permissions;
    bool operator==(const PermissionRequestCall&) const = default;
};

// Runtime permissions scripted by a test; answers may come from another thread and arrive on Pump.
class FakePermissionService final : public IPermissionService {
  public:
    bool HasPermission(const std::string& permission) const override;
    void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback granted,
                            PermissionCallback denied) override;
    void Pump(double unscaledDeltaSeconds) override;

    void SetAnswer(PermissionAnswer value) { answer = value; }
    void SetGranted(const std::string& permission, bool isGranted);
    // Answers every request held back by PermissionAnswer::Later; safe from any thread.
    void AnswerPending(bool grant);
    std::size_t PendingCount() const;

    const std::vector<std::string>& Queries() const { return queries; }
    const std::vector<PermissionRequestCall>& Requests() const { return requests; }

  private:
    struct Pending {
        std::vector<std::string> permissions;
        PermissionCallback granted;
        PermissionCallback denied;
    };
    void Answer(Pending request, bool grant);

    PermissionAnswer answer = PermissionAnswer::Grant;
    std::set<std::string> granted;  // frame thread only: answers change it during Pump
    mutable std::vector<std::string> queries;
    std::vector<PermissionRequestCall> requests;
    mutable std::mutex pendingMutex;
    std::vector<Pending> pending;
    EventQueue answers;
};

}  // namespace engine
