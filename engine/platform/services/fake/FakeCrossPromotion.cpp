/*
 * Answers cross-promotion queries from data set by a test and records each call with its
 * arguments. The sizes reported by GetSize and the ads served by index are scripted separately, so
 * a test can report three ads while holding only one.
 */
#include "engine/platform/services/fake/FakeCrossPromotion.h"

#include <algorithm>
#include <utility>

namespace engine {

void FakeCrossPromotion::Init(const std::string& listUrl, const std::string& backupListUrl) {
    calls.push_back({CrossPromotionCallKind::Init, 0, listUrl, backupListUrl});
}

void FakeCrossPromotion::InitButtonDictionary() {
    calls.push_back({CrossPromotionCallKind::InitButtonDictionary});
}

int FakeCrossPromotion::GetSize() {
    calls.push_back({CrossPromotionCallKind::GetSize});
    // Handled first because size() - 1 would wrap around on an empty script.
    if (sizes.empty()) return 0;
    // The counter keeps growing and the index is capped: for {0, 3} the calls read index 0, 1, 1
    // and return 0, 3, 3.
    return sizes[std::min(sizeCalls++, sizes.size() - 1)];
}

std::vector<std::uint8_t> FakeCrossPromotion::GetAdsButtonImage(int index) {
    calls.push_back({CrossPromotionCallKind::GetAdsButtonImage, index});
    const FakeCrossPromotionAd* ad = At(index);
    // An index outside the ads gives an empty image here and id 0 in GetAdsId; the call is
    // recorded either way.
    return ad ? ad->image : std::vector<std::uint8_t>{};
}

std::int64_t FakeCrossPromotion::GetAdsId(int index) {
    calls.push_back({CrossPromotionCallKind::GetAdsId, index});
    const FakeCrossPromotionAd* ad = At(index);
    return ad ? ad->id : 0;
}

void FakeCrossPromotion::ShowCrossAd(std::int64_t adId) {
    calls.push_back({CrossPromotionCallKind::ShowCrossAd, adId});
}

void FakeCrossPromotion::ScriptSizes(std::vector<int> values) {
    sizes = std::move(values);
    // A new script starts from its first value, however many calls the old one answered.
    sizeCalls = 0;
}

void FakeCrossPromotion::SetAds(std::vector<FakeCrossPromotionAd> values) {
    ads = std::move(values);
}

// The pointer leads into ads, so it must not be kept across a SetAds.
const FakeCrossPromotionAd* FakeCrossPromotion::At(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= ads.size()) return nullptr;
    return &ads[static_cast<std::size_t>(index)];
}

}  // namespace engine
