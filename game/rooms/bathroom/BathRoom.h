#pragma once
// The bathroom's room controller: the shower, the toilet and the tooth-brushing corner. Other
// components read its flags to stay out of the way while the pet is being washed.

#include "engine/scene/Component.h"

namespace game {

class BathRoom : public engine::Component {
  public:
    static BathRoom* instance;

    bool isInToilet = false;
    bool isInShower = false;
    bool isBrushing = false;

    void Start() override;

    // Whether the loaded bathroom reports the shower running (false outside the bathroom).
    static bool ShowerRunning() { return instance && instance->isInShower; }
    // Whether the bathroom is busy with the toilet, the shower or brushing (false outside it).
    static bool Busy() {
        return instance && (instance->isInToilet || instance->isInShower || instance->isBrushing);
    }
};

}  // namespace game
