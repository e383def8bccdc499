#pragma once
// The free-coins offer of a room: yes plays a rewarded video for coins, no closes the offer.

#include "engine/scene/Component.h"

namespace game {

class AdvertisementPanel : public engine::Component {
  public:
    static constexpr const char* OFFER = "Watch a video for 100 free coins?";

    void OnButton_Yes();
    void OnButton_No();
};

}  // namespace game
