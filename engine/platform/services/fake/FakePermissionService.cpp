/*
 * Carries each permission request through up to two stages. Requests marked Later wait in a list
 * guarded by a mutex; answered ones become entries in a queue that Pump drains. The granted set
 * and the callbacks are touched by an answer only in that drain, so HasPermission keeps its old
 * result until Pump, even when the answer is an immediate grant.
 */
#include "engine/platform/services/fake/FakePermissionService.h"

#include <utility>

namespace engine {

bool FakePermissionService::HasPermission(const std::string& permission) const {
    queries.push_back(permission);
    return granted.contains(permission);
}

void FakePermissionService::RequestPermissions(const std::vector<std::string>& permissions,
                                               PermissionCallback grantedCallback,
                                               PermissionCallback deniedCallback) {
    requests.push_back({permissions});
    Pending request{permissions, std::move(grantedCallback), std::move(deniedCallback)};
    if (answer == PermissionAnswer::Later) {
        std::lock_guard lock(pendingMutex);
        pending.push_back(std::move(request));
        return;
    }
    Answer(std::move(request), answer == PermissionAnswer::Grant);
}

void FakePermissionService::AnswerPending(bool grant) {
    std::vector<Pending> answered;
    {
        std::lock_guard lock(pendingMutex);
        // Taking the whole list keeps the lock short; a request that arrives after the swap waits
        // for the next AnswerPending.
        answered.swap(pending);
    }
    for (auto& request : answered) Answer(std::move(request), grant);
}

std::size_t FakePermissionService::PendingCount() const {
    std::lock_guard lock(pendingMutex);
    return pending.size();
}

void FakePermissionService::Answer(Pending request, bool grant) {
    // Each permission gets its own answer: a request for two leads to two callbacks, and an empty
    // request to none.
    for (const auto& permission : request.permissions) {
        const PermissionCallback& callback = grant ? request.granted : request.denied;
        // The callback is captured by copy because the request is gone by the time the queue is
        // drained.
        answers.Post([this, permission, grant, callback] {
            // Updated before the callback, which can therefore call HasPermission and see the new
            // answer.
            SetGranted(permission, grant);
            if (callback) callback(permission);
        });
    }
}

void FakePermissionService::SetGranted(const std::string& permission, bool isGranted) {
    if (isGranted) {
        granted.insert(permission);
    } else {
        granted.erase(permission);
    }
}

void FakePermissionService::Pump(double) {
    answers.Drain();
}

}  // namespace engine
