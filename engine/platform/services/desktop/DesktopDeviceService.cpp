/*
 * Answers a vibration request with a log line and nothing else.
 */
#include "engine/platform/services/desktop/DesktopDeviceService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopDeviceService::Vibrate() {
    Log::Info("vibrate");
}

}  // namespace engine
