#pragma once
// A fixed set of brush stamps (round tinted sprites) that a stroke takes one by one; they are baked into
// the picture at the end of the stroke and all put back.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace game::colouring {

class BrushPool : public engine::Component {
  public:
    std::vector<engine::GameObject*> stamps;  // made inactive by the builder

    // An inactive stamp, or null when all are in use (the pool does not grow).
    engine::GameObject* GetInactive() const;
    void DeactivateAll();
    bool FirstActive() const { return !stamps.empty() && stamps.front()->activeSelf(); }

  private:
    mutable size_t next_ = 0;  // stamps are taken in order, so the next free one is here
};

}  // namespace game::colouring
