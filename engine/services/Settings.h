#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/services/AppIdentity.h"
#include "engine/services/SettingsError.h"

namespace engine {

// The values that vary per build (names, store addresses, ad keys, cross-promotion list), read at start.
struct Settings {
    // Store page addresses; the game appends a package identifier or publisher name to each.
    struct StorePages {
        std::string googlePlayMarketPrefix;
        std::string googlePlayDetailsPrefix;
        std::string googlePlayDeveloperPrefix;
        std::string amazonAppPrefix;
        // Which store this build is sold in: "Google_Play", "Amazon_Store" or "App_Store".
        std::string selected;
    };
    struct PrimaryAds {
        std::string appId;
        std::string bannerUnitId;
        std::string interstitialUnitId;
        std::string rewardedVideoUnitId;
    };
    struct SecondaryAds {
        std::string appKey;
    };
    // How the desktop's stand-in ad networks behave; disabled or a fill rate of 0 means no ads at all.
    struct AdSimulation {
        bool enabled = false;
        double fillRate = 0.0;  // chance that a load delivers an ad, 0..1
        double loadDelaySeconds = 0.0;
        double houseAdCountdownSeconds = 0.0;
    };
    struct CrossPromotionEntry {
        std::int64_t id = 0;
        std::string image;  // relative to the assets folder
        std::string storeAddress;
    };
    struct CrossPromotion {
        std::string listUrl;
        std::string backupListUrl;
        std::vector<CrossPromotionEntry> entries;
    };

    AppIdentity app;
    StorePages store;
    std::string publisherPageAddress;
    std::string privacyPolicyAddress;
    PrimaryAds primaryAds;
    SecondaryAds secondaryAds;
    AdSimulation adSimulation;
    CrossPromotion crossPromotion;
    std::filesystem::path assetsDir;  // the folder holding the settings file

    // Reads and checks the file; throws SettingsError naming the file and the field at fault.
    static Settings Load(const std::filesystem::path& file);
};

}  // namespace engine
