#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/platform/services/desktop/AddressOpener.h"
#include "engine/services/ICrossPromotion.h"
#include "engine/services/Settings.h"

namespace engine {

// Serves the cross-promotion list of the settings: button images from the assets folder, store pages.
class DesktopCrossPromotion final : public ICrossPromotion {
  public:
    DesktopCrossPromotion(std::vector<Settings::CrossPromotionEntry> entries, std::filesystem::path assetsDir,
                          std::shared_ptr<AddressOpener> opener);

    // Reads the button images; the list is offered from then on.
    void Init(const std::string& listUrl, const std::string& backupListUrl) override;
    void InitButtonDictionary() override {}
    int GetSize() override;
    std::vector<std::uint8_t> GetAdsButtonImage(int index) override;
    std::int64_t GetAdsId(int index) override;
    // Opens the ad's store page; ANY_AD takes the entries in turn.
    void ShowCrossAd(std::int64_t adId) override;
    void Pump(double unscaledDeltaSeconds) override;

  private:
    bool IsOffered(int index) const;

    std::vector<Settings::CrossPromotionEntry> entries;
    std::filesystem::path assetsDir;
    std::shared_ptr<AddressOpener> opener;
    std::vector<std::vector<std::uint8_t>> images;  // filled by Init, one per entry
    std::size_t nextAnyAd = 0;
};

}  // namespace engine
