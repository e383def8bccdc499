/*
 * Checks an address against the policy, then has the launcher run xdg-open on it; Reap passes
 * straight on to the same launcher.
 */
#include "engine/platform/services/desktop/AddressOpener.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/services/AddressPolicy.h"

namespace engine {

AddressOpener::AddressOpener(std::shared_ptr<IProcessLauncher> launcher) : launcher(std::move(launcher)) {}

bool AddressOpener::Open(const std::string& address) {
    if (!AddressPolicy::IsOpenable(address)) {
        Log::Warning("refused to open '" + AddressPolicy::Printable(address) +
                     "': only http(s) and store addresses are opened");
        return false;
    }
    // True means only that the opener was started, not that a page has appeared.
    if (!launcher->Launch({"xdg-open", address})) {
        Log::Warning("could not open '" + address + "'");
        return false;
    }
    Log::Info("opening '" + address + "'");
    return true;
}

void AddressOpener::Reap() {
    launcher->Reap();
}

}  // namespace engine
