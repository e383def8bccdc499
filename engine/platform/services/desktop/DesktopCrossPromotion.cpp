/*
 * Offers the cross-promotion entries of the settings by index and opens their store addresses.
 * Init loads one image per entry, and until then the list counts as empty, because size and index
 * checks go by the images. ShowCrossAd picks an entry by id or in turn and passes its address to
 * the opener, whose launches Pump follows up.
 */
#include "engine/platform/services/desktop/DesktopCrossPromotion.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/core/Log.h"

namespace engine {
namespace {
std::vector<std::uint8_t> ReadImage(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("cross-promotion image missing: " + file.string());
        // The empty result is still stored by Init, so images and entries keep matching indexes.
        return {};
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
}  // namespace

DesktopCrossPromotion::DesktopCrossPromotion(std::vector<Settings::CrossPromotionEntry> entries,
                                             std::filesystem::path assetsDir,
                                             std::shared_ptr<AddressOpener> opener)
    : entries(std::move(entries)), assetsDir(std::move(assetsDir)), opener(std::move(opener)) {}

void DesktopCrossPromotion::Init(const std::string& listUrl, const std::string& backupListUrl) {
    // The desktop reads its list from the settings; the addresses are only named in the log.
    Log::Info("cross-promotion started with the local list (remote lists " + listUrl + ", " + backupListUrl +
              ")");
    // Clearing first lets a repeated Init reload the images instead of appending a second set.
    images.clear();
    for (const auto& entry : entries) images.push_back(ReadImage(assetsDir / entry.image));
}

int DesktopCrossPromotion::GetSize() {
    return static_cast<int>(images.size());
}

bool DesktopCrossPromotion::IsOffered(int index) const {
    return index >= 0 && static_cast<std::size_t>(index) < images.size();
}

std::vector<std::uint8_t> DesktopCrossPromotion::GetAdsButtonImage(int index) {
    return IsOffered(index) ? images[static_cast<std::size_t>(index)] : std::vector<std::uint8_t>{};
}

std::int64_t DesktopCrossPromotion::GetAdsId(int index) {
    // An index outside the list, or any index before Init, gives 0.
    return IsOffered(index) ? entries[static_cast<std::size_t>(index)].id : 0;
}

void DesktopCrossPromotion::ShowCrossAd(std::int64_t adId) {
    // This also keeps the modulo below from dividing by zero.
    if (images.empty()) {
        Log::Warning("cross-promotion ad requested before the list was loaded");
        return;
    }
    const Settings::CrossPromotionEntry* entry = nullptr;
    if (adId == ANY_AD) {
        // With three entries, successive calls take indexes 0, 1, 2 and then 0 again.
        entry = &entries[nextAnyAd % images.size()];
        ++nextAnyAd;
    } else {
        // If two entries share an id, the first one wins.
        auto found =
            std::find_if(entries.begin(), entries.end(),
                         [adId](const Settings::CrossPromotionEntry& item) { return item.id == adId; });
        if (found == entries.end()) {
            Log::Warning("no cross-promotion ad with id " + std::to_string(adId));
            return;
        }
        entry = &*found;
    }
    opener->Open(entry->storeAddress);
}

void DesktopCrossPromotion::Pump(double) {
    opener->Reap();
}

}  // namespace engine
