#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/services/IService.h"

namespace engine {

// Receives the name of one answered permission.
using PermissionCallback = std::function<void(const std::string& permission)>;

// The operating system's runtime permissions (the microphone needs one on phones).
class IPermissionService : public IService {
  public:
    virtual bool HasPermission(const std::string& permission) const = 0;
    // Asks the player; each permission's answer calls granted or denied with its name, always on the frame
    // thread during Pump, never from inside this call.
    virtual void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback granted,
                                    PermissionCallback denied) = 0;
};

}  // namespace engine
