#include "game/rooms/bathroom/BathRoom.h"

#include "game/frame/TouchGate.h"

namespace game {

using Hold = TouchGate::Hold;

BathRoom* BathRoom::instance = nullptr;

void BathRoom::Start() {
    BindInstance(instance);
    gateHolds_ = {TouchGate::Take(Hold::Shower, [this] { return isInShower; }),
                  TouchGate::Take(Hold::Toilet, [this] { return isInToilet; }),
                  TouchGate::Take(Hold::Brushing, [this] { return isBrushing; })};
}

void BathRoom::OnDestroy() {
    for (int hold : gateHolds_) TouchGate::Release(hold);
    gateHolds_.clear();
}

}  // namespace game
