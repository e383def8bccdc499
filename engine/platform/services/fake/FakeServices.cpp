/*
 * Builds each fake on the heap, hands its ownership to the matching slot in Services and keeps a
 * typed pointer to the same object beside it. A typed pointer is good only while its slot still
 * holds that object.
 */
#include "engine/platform/services/fake/FakeServices.h"

#include <memory>
#include <utility>

namespace engine {
namespace {
// Hands ownership to the aggregate and keeps a typed pointer for the test.
template <typename Fake, typename Interface, typename... Arguments>
Fake* Install(std::unique_ptr<Interface>& slot, Arguments&&... arguments) {
    auto fake = std::make_unique<Fake>(std::forward<Arguments>(arguments)...);
    // Taken before the move below, which leaves fake empty.
    Fake* typed = fake.get();
    slot = std::move(fake);
    return typed;
}
}  // namespace

FakeServices MakeFakeServices(const Settings& settings) {
    FakeServices fakes;
    Services& services = fakes.services;
    fakes.notifications = Install<FakeNotificationService>(services.notifications);
    fakes.permissions = Install<FakePermissionService>(services.permissions);
    fakes.primaryAds = Install<FakeAdNetwork>(services.primaryAds);
    fakes.primaryBanner = Install<FakeAdBanner>(services.primaryBanner);
    fakes.secondaryAds = Install<FakeAdNetwork>(services.secondaryAds);
    fakes.crossPromotion = Install<FakeCrossPromotion>(services.crossPromotion);
    fakes.links = Install<FakeLinkService>(services.links);
    fakes.device = Install<FakeDeviceService>(services.device, settings.app);
    // The fakes stay at their heap addresses when the aggregate is returned, so the typed pointers
    // remain valid.
    return fakes;
}

}  // namespace engine
