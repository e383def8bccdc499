/*
 * Builds store addresses from configured prefixes and hands them to the platform's link service.
 * Start fills in the package, publisher and store, and the button handlers pass these to static
 * functions that other screens can call with their own values. The addresses of single apps come
 * from StorePage, whose empty result means that nothing is opened.
 */
#include "game/services/RateMe.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/services/Services.h"
#include "engine/services/Settings.h"

namespace game {

RateMe* RateMe::instance = nullptr;

namespace {

// False for an empty address or a missing link service, otherwise the service's own answer.
bool Open(engine::Engine& engine, const std::string& address) {
    if (address.empty()) return false;
    auto* services = engine.Service<engine::Services>();
    return services && services->links && services->links->OpenAddress(address);
}

}  // namespace

void RateMe::Awake() {
    BindInstance(instance);
}

void RateMe::Start() {
    if (auto* services = engine().Service<engine::Services>(); services && services->device) {
        bundleIdentifier = services->device->Identity().packageIdentifier;
        channelName = services->device->Identity().publisherName;
    }
    Store = StoreFromSettings(engine().Service<engine::Settings>());
}

void RateMe::OnButton_Rate() {
    OpenRatePage(engine(), Store, bundleIdentifier);
}

void RateMe::OnButton_MoreApps() {
    // channelName goes by reference, so this member itself is rewritten with "+" for blanks; a
    // second press finds none left to replace.
    OpenMoreApps(engine(), Store, bundleIdentifier, channelName);
}

void RateMe::OnButton_Share() {
    Share(engine(), Store, bundleIdentifier);
}

SelectStore RateMe::StoreFromSettings(const engine::Settings* settings) {
    if (!settings) return SelectStore::Google_Play;
    // The names must match exactly, including case; any other text falls through to Google Play.
    if (settings->store.selected == "Amazon_Store") return SelectStore::Amazon_Store;
    if (settings->store.selected == "App_Store") return SelectStore::App_Store;
    return SelectStore::Google_Play;
}

std::string RateMe::StorePage(const engine::Settings& settings, SelectStore store,
                              const std::string& packageId) {
    switch (store) {
        case SelectStore::Google_Play:
            return settings.store.googlePlayDetailsPrefix + packageId;
        case SelectStore::Amazon_Store:
            return settings.store.amazonAppPrefix + packageId;
        // App_Store ends here, so rating and app pages return false for it.
        default:
            return {};
    }
}

bool RateMe::OpenRatePage(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier) {
    const auto* settings = engine.Service<engine::Settings>();
    return settings && Open(engine, StorePage(*settings, store, bundleIdentifier));
}

bool RateMe::OpenMoreApps(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier,
                          std::string& channelName) {
    // Done before the settings are checked, so the caller's string changes even when false is
    // returned. "Two Words" becomes "Two+Words".
    std::replace(channelName.begin(), channelName.end(), ' ', '+');
    const auto* settings = engine.Service<engine::Settings>();
    if (!settings) return false;
    switch (store) {
        case SelectStore::Amazon_Store:
            // Amazon finds the list through one of the publisher's packages plus the suffix, while
            // Google Play below takes the publisher's name and ignores the package.
            return Open(engine, settings->store.amazonAppPrefix + bundleIdentifier + SHOW_ALL_SUFFIX);
        case SelectStore::Google_Play:
            return Open(engine, settings->store.googlePlayDeveloperPrefix + channelName);
        default:
            return false;
    }
}

bool RateMe::OpenAppPage(engine::Engine& engine, SelectStore store, const std::string& packageId,
                         std::string* openedAddress) {
    const auto* settings = engine.Service<engine::Settings>();
    if (!settings) return false;
    const std::string address = StorePage(*settings, store, packageId);
    if (address.empty()) return false;
    // Written before the attempt to open, so it can be filled although the result is false;
    // without settings or a store page it stays untouched.
    if (openedAddress) *openedAddress = address;
    return Open(engine, address);
}

void RateMe::Share(engine::Engine& engine, SelectStore store, const std::string& bundleIdentifier) {
    auto* services = engine.Service<engine::Services>();
    if (!services || !services->links) return;
    const auto* settings = engine.Service<engine::Settings>();
    // A missing store page does not stop the share: the sheet is then called with an empty text.
    // The same holds for the subject when there is no device service.
    const std::string text = settings ? StorePage(*settings, store, bundleIdentifier) : std::string();
    const std::string subject = services->device ? services->device->Identity().productName : std::string();
    services->links->ShareText(subject, text);
}

}  // namespace game
