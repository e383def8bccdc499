#include "engine/platform/services/desktop/DesktopLinkService.h"

#include <SDL.h>

#include <utility>

#include "engine/core/Log.h"

namespace engine {

DesktopLinkService::DesktopLinkService(std::shared_ptr<AddressOpener> opener) : opener(std::move(opener)) {}

bool DesktopLinkService::OpenAddress(const std::string& address) {
    return opener->Open(address);
}

void DesktopLinkService::ShareText(const std::string& subject, const std::string& text) {
    // A desktop has no share sheet: the text goes to the clipboard, ready to paste.
    if (SDL_SetClipboardText(text.c_str()) == 0)
        Log::Info("share: '" + subject + "' copied to the clipboard: " + text);
    else
        Log::Info("share: '" + subject + "' (no clipboard here): " + text);
}

void DesktopLinkService::Pump(double) {
    opener->Reap();
}

}  // namespace engine
