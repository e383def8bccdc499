#include "game/colouring/BrushPool.h"

namespace game::colouring {

engine::GameObject* BrushPool::GetInactive() const {
    for (size_t tried = 0; tried < stamps.size(); ++tried) {
        const size_t i = (next_ + tried) % stamps.size();
        if (!stamps[i]->activeSelf()) {
            next_ = i;  // a stamp taken but not placed stays the next one
            return stamps[i];
        }
    }
    return nullptr;
}

void BrushPool::DeactivateAll() {
    for (engine::GameObject* stamp : stamps) stamp->SetActive(false);
    next_ = 0;
}

}  // namespace game::colouring
