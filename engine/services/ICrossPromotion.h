#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/services/IService.h"

namespace engine {

// The publisher's cross-promotion plug-in: a list of other apps, each with a button image and an id.
class ICrossPromotion : public IService {
  public:
    // The plug-in's own choice of ad for ShowCrossAd.
    static constexpr std::int64_t ANY_AD = -1;

    virtual void Init(const std::string& listUrl, const std::string& backupListUrl) = 0;
    // Refreshes the plug-in's table of button images before the size is read.
    virtual void InitButtonDictionary() = 0;
    // Number of ads offered so far; 0 while the list has not arrived.
    virtual int GetSize() = 0;
    // The encoded image (PNG) of ad i; empty when it has none.
    virtual std::vector<std::uint8_t> GetAdsButtonImage(int index) = 0;
    virtual std::int64_t GetAdsId(int index) = 0;
    virtual void ShowCrossAd(std::int64_t adId) = 0;
};

}  // namespace engine
