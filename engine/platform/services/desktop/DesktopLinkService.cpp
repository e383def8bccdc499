#include "engine/platform/services/desktop/DesktopLinkService.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

DesktopLinkService::DesktopLinkService(std::shared_ptr<AddressOpener> opener) : opener(std::move(opener)) {}

bool DesktopLinkService::OpenAddress(const std::string& address) {
    return opener->Open(address);
}

void DesktopLinkService::ShareText(const std::string& subject, const std::string& text) {
    Log::Info("share: subject '" + subject + "', text '" + text + "'");
}

void DesktopLinkService::Pump(double) {
    opener->Reap();
}

}  // namespace engine
