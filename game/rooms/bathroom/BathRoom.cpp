#include "game/rooms/bathroom/BathRoom.h"

namespace game {

BathRoom* BathRoom::instance = nullptr;

void BathRoom::Start() {
    BindInstance(instance);
}

}  // namespace game
