#pragma once
#include <memory>
#include <string>

#include "engine/platform/services/desktop/IProcessLauncher.h"

namespace engine {

// Hands checked web and store addresses to the desktop's opener (xdg-open) as a single argument.
class AddressOpener {
  public:
    explicit AddressOpener(std::shared_ptr<IProcessLauncher> launcher);
    // False, with a log line, when the address is refused or the opener could not be started.
    bool Open(const std::string& address);
    void Reap();

  private:
    std::shared_ptr<IProcessLauncher> launcher;
};

}  // namespace engine
