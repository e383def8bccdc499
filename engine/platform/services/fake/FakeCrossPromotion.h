#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/ICrossPromotion.h"

namespace engine {

enum class CrossPromotionCallKind {
    Init,
    InitButtonDictionary,
    GetSize,
    GetAdsButtonImage,
    GetAdsId,
    ShowCrossAd
};

struct CrossPromotionCall {
    CrossPromotionCallKind kind = CrossPromotionCallKind::Init;
    std::int64_t argument = 0;  // the index or ad id
    std::string listUrl;
    std::string backupListUrl;
    bool operator==(const CrossPromotionCall&) const = default;
};

// One ad the fake plug-in offers.
struct FakeCrossPromotionAd {
    std::int64_t id = 0;
    std::vector<std::uint8_t> image;
};

// A cross-promotion plug-in whose list size changes over time as a test scripts it.
class FakeCrossPromotion final : public ICrossPromotion {
  public:
    void Init(const std::string& listUrl, const std::string& backupListUrl) override;
    void InitButtonDictionary() override;
    // The next scripted size; the last one repeats, and no script means 0.
    int GetSize() override;
    std::vector<std::uint8_t> GetAdsButtonImage(int index) override;
    std::int64_t GetAdsId(int index) override;
    void ShowCrossAd(std::int64_t adId) override;
    void Pump(double) override {}

    // E.g. {0, 0, 3}: the first two GetSize calls see no ads, every later one sees three.
    void ScriptSizes(std::vector<int> sizes);
    void SetAds(std::vector<FakeCrossPromotionAd> ads);
    const std::vector<CrossPromotionCall>& Calls() const { return calls; }

  private:
    const FakeCrossPromotionAd* At(int index) const;

    std::vector<int> sizes;
    std::size_t sizeCalls = 0;
    std::vector<FakeCrossPromotionAd> ads;
    std::vector<CrossPromotionCall> calls;
};

}  // namespace engine
