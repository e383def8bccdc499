#pragma once
// The bathroom's room controller: the shower, the toilet and the tooth-brushing corner. Its flags hold
// the touch gate, so the pets and the HUD stay out of the way while the pet is being washed.

#include <vector>

#include "engine/scene/Component.h"

namespace game {

class BathRoom : public engine::Component {
  public:
    static BathRoom* instance;

    bool isInToilet = false;
    bool isInShower = false;
    bool isBrushing = false;

    void Start() override;
    void OnDestroy() override;

  private:
    std::vector<int> gateHolds_;
};

}  // namespace game
