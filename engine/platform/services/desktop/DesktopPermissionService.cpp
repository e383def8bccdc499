/*
 * Reports every permission as held and queues the granted callbacks, which run when Pump drains
 * the queue and not inside the request.
 */
#include "engine/platform/services/desktop/DesktopPermissionService.h"

namespace engine {

bool DesktopPermissionService::HasPermission(const std::string&) const {
    return true;
}

void DesktopPermissionService::RequestPermissions(const std::vector<std::string>& permissions,
                                                  PermissionCallback granted, PermissionCallback) {
    if (!granted) return;
    for (const auto& permission : permissions) {
        // Both values are captured by copy, since the caller's arguments may be gone by then.
        answers.Post([granted, permission] { granted(permission); });
    }
}

void DesktopPermissionService::Pump(double) {
    answers.Drain();
}

}  // namespace engine
