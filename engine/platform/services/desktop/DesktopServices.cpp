/*
 * Builds the desktop backends and wires them to the few objects they share. The launcher comes
 * first, because both the address opener and the notifications need it. The services hold these
 * helpers through shared pointers, so they live on after this function returns.
 */
#include "engine/platform/services/desktop/DesktopServices.h"

#include <memory>

#include "engine/platform/services/desktop/AddressOpener.h"
#include "engine/platform/services/desktop/DesktopCrossPromotion.h"
#include "engine/platform/services/desktop/DesktopDeviceService.h"
#include "engine/platform/services/desktop/DesktopLinkService.h"
#include "engine/platform/services/desktop/DesktopNotificationService.h"
#include "engine/platform/services/desktop/DesktopPermissionService.h"
#include "engine/platform/services/desktop/PosixProcessLauncher.h"
#include "engine/platform/services/desktop/SimulatedAdBanner.h"
#include "engine/platform/services/desktop/SimulatedAdNetwork.h"

namespace engine {

Services MakeDesktopServices(const Settings& settings, const std::filesystem::path& dataDir,
                             const WallClock* clock) {
    // Links, cross-promotion and notifications all end up at this launcher, so a Reap from the
    // Pump of any of them reaches it.
    auto launcher = std::make_shared<PosixProcessLauncher>();
    auto opener = std::make_shared<AddressOpener>(launcher);
    // The same draw is passed to both ad networks and the banner.
    auto draw = SimulatedLoad::SeededDraw();

    Services services;
    // A null clock is passed on as it is, and the notification service then uses its own system
    // clock.
    services.notifications = std::make_unique<DesktopNotificationService>(
        dataDir / "notifications.json", settings.app.productName, launcher, clock);
    services.permissions = std::make_unique<DesktopPermissionService>();
    services.primaryAds = std::make_unique<SimulatedAdNetwork>(
        SimulatedAdNetwork::Options{"primary", settings.adSimulation, false, draw});
    services.primaryBanner = std::make_unique<SimulatedAdBanner>(settings.adSimulation, draw);
    // The secondary network fetches its rewarded videos by itself; the game never asks it to load one.
    services.secondaryAds = std::make_unique<SimulatedAdNetwork>(
        SimulatedAdNetwork::Options{"secondary", settings.adSimulation, true, draw});
    // The opener is the one the links use, so store addresses go through the same policy check.
    services.crossPromotion =
        std::make_unique<DesktopCrossPromotion>(settings.crossPromotion.entries, settings.assetsDir, opener);
    services.links = std::make_unique<DesktopLinkService>(opener);
    services.device = std::make_unique<DesktopDeviceService>(settings.app);
    return services;
}

}  // namespace engine
