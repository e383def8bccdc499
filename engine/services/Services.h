/*
 * Owns the services and forwards one time step to those that are present.
 */
#pragma once
#include <memory>

#include "engine/services/IAdBanner.h"
#include "engine/services/IAdNetwork.h"
#include "engine/services/ICrossPromotion.h"
#include "engine/services/IDeviceService.h"
#include "engine/services/ILinkService.h"
#include "engine/services/INotificationService.h"
#include "engine/services/IPermissionService.h"

namespace engine {

// Every outside service the game uses, pumped together once per frame.
struct Services {
    // Any member may be null, and Pump skips it. Members are destroyed in reverse order, so device
    // goes first and notifications last.
    std::unique_ptr<INotificationService> notifications;
    std::unique_ptr<IPermissionService> permissions;
    std::unique_ptr<IAdNetwork> primaryAds;  // interstitial, rewarded video and banner
    std::unique_ptr<IAdBanner> primaryBanner;
    std::unique_ptr<IAdNetwork> secondaryAds;  // interstitial and rewarded video
    std::unique_ptr<ICrossPromotion> crossPromotion;
    std::unique_ptr<ILinkService> links;
    std::unique_ptr<IDeviceService> device;

    void Pump(double unscaledDeltaSeconds) {
        // These are borrowed pointers collected before the first service runs, in the order they
        // are pumped. A callback delivered during Pump must not reset or replace a service, or the
        // loop would call a destroyed object.
        IService* all[] = {notifications.get(), permissions.get(),    primaryAds.get(), primaryBanner.get(),
                           secondaryAds.get(),  crossPromotion.get(), links.get(),      device.get()};
        for (IService* service : all) {
            if (service) service->Pump(unscaledDeltaSeconds);
        }
    }
};

}  // namespace engine
