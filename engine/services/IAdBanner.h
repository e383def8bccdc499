#pragma once
#include <string>

#include "engine/services/AdEvent.h"
#include "engine/services/IService.h"

namespace engine {

enum class BannerPosition { Bottom, Top };

// A banner the game draws itself, as the renderer sees it.
struct BannerState {
    BannerPosition position = BannerPosition::Bottom;
    bool loaded = false;
    bool visible = false;
};

// The full-width banner of an ad network.
class IAdBanner : public IService {
  public:
    // Creates the banner for the ad unit, replacing an existing one; it is visible until hidden.
    virtual void Create(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
    virtual bool Exists() const = 0;
    // Receives the banner's loaded and failed events during Pump.
    virtual void SetEventHandler(AdEventHandler handler) = 0;
    // The banner the game must draw now, or null.
    virtual const BannerState* DrawnBanner() const = 0;
};

}  // namespace engine
