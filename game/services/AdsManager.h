#pragma once
// Shows the advertisements of the two networks at their moments (persistent, single instance).

#include "engine/scene/Component.h"

namespace engine {
struct Services;
struct Settings;
}  // namespace engine

namespace game {

class AdsManager : public engine::Component {
  public:
    static AdsManager* instance;

    void Start() override;
    // After the splash: the primary network's interstitial if one is loaded, else the secondary's.
    void ShowEntranceInterstitial();

  private:
    engine::Services* services() const;
    const engine::Settings* settings() const;
    void RequestInterstitial();
};

}  // namespace game
