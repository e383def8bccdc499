#pragma once
#include "engine/platform/services/fake/FakeAdBanner.h"
#include "engine/platform/services/fake/FakeAdNetwork.h"
#include "engine/platform/services/fake/FakeCrossPromotion.h"
#include "engine/platform/services/fake/FakeDeviceService.h"
#include "engine/platform/services/fake/FakeLinkService.h"
#include "engine/platform/services/fake/FakeNotificationService.h"
#include "engine/platform/services/fake/FakePermissionService.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"

namespace engine {

// The fake services for tests and headless runs, with typed access to what each one recorded.
struct FakeServices {
    Services services;  // owns the fakes below
    FakeNotificationService* notifications = nullptr;
    FakePermissionService* permissions = nullptr;
    FakeAdNetwork* primaryAds = nullptr;
    FakeAdBanner* primaryBanner = nullptr;
    FakeAdNetwork* secondaryAds = nullptr;
    FakeCrossPromotion* crossPromotion = nullptr;
    FakeLinkService* links = nullptr;
    FakeDeviceService* device = nullptr;
};

// The device identity comes from the settings, so headless runs show the build's names.
FakeServices MakeFakeServices(const Settings& settings = {});

}  // namespace engine
