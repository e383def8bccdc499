#pragma once
#include "engine/services/EventQueue.h"
#include "engine/services/IPermissionService.h"

namespace engine {

// The desktop has no runtime permissions: everything is granted, answered on the next Pump.
class DesktopPermissionService final : public IPermissionService {
  public:
    bool HasPermission(const std::string& permission) const override;
    void RequestPermissions(const std::vector<std::string>& permissions, PermissionCallback granted,
                            PermissionCallback denied) override;
    void Pump(double unscaledDeltaSeconds) override;

  private:
    EventQueue answers;
};

}  // namespace engine
